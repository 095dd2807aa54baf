"""Information, amounts of substance, ratios and counts."""

from fractions import Fraction as F

from model import Category, Unit as U

NIST = "NIST SP 811 (2008), appendix B"
SIB = "SI Brochure, 9th edition"



def information():
    out = []
    c = Category("datasize", "Data size", "Datenmenge")
    c.add(
        U("bit", "bit", "Bit", ["bit", "b"], g="decimal", c=True),
        U("B", "byte", "Byte", ["B", "byte"], d=("8", "bit"), g="decimal", c=True, src="IEC 80000-13: 1 B = 8 bit"),
        U("nibble", "nibble", "Nibble", ["nibble"], d=("4", "bit"), g="decimal", src="4 bit"),
    )
    dec = [("k", "kilo", "Kilo"), ("M", "mega", "Mega"), ("G", "giga", "Giga"), ("T", "tera", "Tera"),
           ("P", "peta", "Peta"), ("E", "exa", "Exa"), ("Z", "zetta", "Zetta"), ("Y", "yotta", "Yotta"),
           ("R", "ronna", "Ronna"), ("Q", "quetta", "Quetta")]
    binary = [("Ki", "kibi", "Kibi"), ("Mi", "mebi", "Mebi"), ("Gi", "gibi", "Gibi"), ("Ti", "tebi", "Tebi"),
              ("Pi", "pebi", "Pebi"), ("Ei", "exbi", "Exbi"), ("Zi", "zebi", "Zebi"), ("Yi", "yobi", "Yobi")]
    for i, (p, en, de) in enumerate(dec):
        c.add(U(p + "B", en + "byte", de + "byte", [p + "B"], d=(10 ** (3 * (i + 1)), "B"), g="decimal",
                c=p in ("k", "M", "G", "T")))
    for i, (p, en, de) in enumerate(binary):
        c.add(U(p + "B", en + "byte", de + "byte", [p + "B"], d=(2 ** (10 * (i + 1)), "B"), g="binary",
                c=p in ("Gi",), src="IEC 80000-13 binary prefix"))
    # "Mb" for the megabit as network speeds are quoted, against "MB" for
    # the megabyte; the larger multiples are written out.
    for i, (p, en, de) in enumerate(dec):
        c.add(U(p + "bit", en + "bit", de + "bit", [p + "bit"] + ([p + "b"] if i < 5 else []),
                d=(10 ** (3 * (i + 1)), "bit"), g="decimal"))
    # "Kib" for the kibibit beside "KiB" for the kibibyte, as "kb" and "kB".
    for i, (p, en, de) in enumerate(binary):
        c.add(U(p + "bit", en + "bit", de + "bit", [p + "bit", p + "b"], d=(2 ** (10 * (i + 1)), "bit"),
                g="binary", src="IEC 80000-13 binary prefix"))
    out.append(c)

    c = Category("datarate", "Data rate", "Datenrate")
    c.add(
        U("bps", "bit per second", "Bit pro Sekunde", ["bit/s", "bps", "b/s"], g="decimal", c=True),
        U("Bps", "byte per second", "Byte pro Sekunde", ["B/s"], d=("8", "bps"), g="decimal"),
    )
    for i, (p, en, de) in enumerate(dec[:5]):
        c.add(U(p + "bps", en + "bit per second", de + "bit pro Sekunde", [p + "bit/s", p + "bps", p + "b/s"],
                d=(10 ** (3 * (i + 1)), "bps"), g="decimal", c=p in ("k", "M", "G")))
    for i, (p, en, de) in enumerate(dec[:5]):
        c.add(U(p + "Bps", en + "byte per second", de + "byte pro Sekunde", [p + "B/s"],
                d=(10 ** (3 * (i + 1)), "Bps"), g="decimal", c=p in ("k", "M")))
    for i, (p, en, de) in enumerate(binary[:4]):
        c.add(U(p + "Bps", en + "byte per second", de + "byte pro Sekunde", [p + "B/s"],
                d=(2 ** (10 * (i + 1)), "Bps"), g="binary", src="IEC 80000-13 binary prefix"))
    for i, (p, en, de) in enumerate(binary[:3]):
        c.add(U(p + "bps", en + "bit per second", de + "bit pro Sekunde", [p + "bit/s", p + "b/s"],
                d=(2 ** (10 * (i + 1)), "bps"), g="binary", src="IEC 80000-13 binary prefix"))
    out.append(c)
    return out


def chemistry():
    out = []
    na = F("602214076000000000000000")
    c = Category("amount", "Amount of substance", "Stoffmenge")
    c.add(U("mol", "mole", "Mol", ["mol"], g="si", c=True))
    c.prefixed("mol", "mol", "{p}mole", "{p}mol", ["k", "m", "µ", "n", "p", "f"], common=("k", "m", "µ"))
    c.add(
        U("lbmol", "pound-mole", "Pfund-Mol", ["lbmol", "lb-mol"], d=("453.59237", "mol"), g="us", src=NIST),
        U("entity", "number of entities", "Anzahl Teilchen", ["entities", "particles"], d=(1 / na, "mol"),
          g="atomic", src=SIB + ": N_A = 6.02214076e23 /mol"),
    )
    out.append(c)

    c = Category("concentration", "Molar concentration", "Stoffmengenkonzentration")
    c.add(
        U("molm3", "mole per cubic metre", "Mol pro Kubikmeter", ["mol/m³", "mol/m3"], g="si", c=True),
        U("molL", "mole per litre (molar)", "Mol pro Liter (molar)", ["mol/l", "mol/L"], d=("1000", "molm3"),
          g="metric", c=True),
        U("mmolL", "millimole per litre", "Millimol pro Liter", ["mmol/l", "mmol/L"], d=("0.001", "molL"),
          g="metric", c=True),
        U("umolL", "micromole per litre", "Mikromol pro Liter", ["µmol/l", "µmol/L", "umol/l"],
          d=("0.001", "mmolL"), g="metric", c=True),
        U("nmolL", "nanomole per litre", "Nanomol pro Liter", ["nmol/l", "nmol/L"], d=("0.001", "umolL"),
          g="metric"),
        U("pmolL", "picomole per litre", "Pikomol pro Liter", ["pmol/l", "pmol/L"], d=("0.001", "nmolL"),
          g="metric"),
    )
    out.append(c)

    c = Category("catalytic", "Catalytic activity", "Katalytische Aktivität")
    c.add(
        U("kat", "katal", "Katal", ["kat"], g="si", c=True),
        U("mkat", "millikatal", "Millikatal", ["mkat"], d=("0.001", "kat"), g="si", c=True),
        U("ukat", "microkatal", "Mikrokatal", ["µkat", "ukat"], d=("0.001", "mkat"), g="si", c=True),
        U("nkat", "nanokatal", "Nanokatal", ["nkat"], d=("0.001", "ukat"), g="si"),
        U("EU", "enzyme unit", "Enzymeinheit", ["U", "IU"], d=("1/60", "ukat"), g="other", c=True,
          src="1 U = 1 µmol/min (IUPAC)"),
    )
    out.append(c)
    return out


def ratios():
    """Dimensionless ratios: fractions of one."""
    c = Category("ratio", "Ratio", "Verhältnis")
    c.add(
        U("one", "ratio (decimal fraction)", "Verhältnis (Dezimalbruch)", ["ratio", "fraction", ("Anteil", "de")],
          g="si", c=True),
        U("pct", "percent", "Prozent", ["%", "pct", "per cent"], d=("0.01", "one"), g="other", c=True,
          src="1 % = 0.01 (ISO 80000-1)"),
        U("permille", "per mille", "Promille", ["‰", "permille", "per mil"], d=("0.001", "one"), g="other", c=True,
          src="1 ‰ = 0.001 (ISO 80000-1)"),
        U("bp", "basis point", "Basispunkt", ["‱", "basis points"], d=("0.0001", "one"), g="other",
          src="one hundredth of a percent"),
        U("ppm", "part per million", "Teil pro Million", ["ppm"], d=("0.000001", "one"), g="other", c=True,
          src="10^-6"),
        U("ppb", "part per billion", "Teil pro Milliarde", ["ppb"], d=("0.000000001", "one"), g="other", c=True,
          src="10^-9 (short-scale billion)"),
    )
    return c


def counts():
    c = Category("count", "Count", "Anzahl")
    c.add(
        U("pcs", "piece", "Stück", ["pcs", "ea", ("Stk", "de")], g="metric", c=True),
        U("pair", "pair", "Paar", ["pair", "pr"], d=("2", "pcs"), g="metric", c=True),
        U("dozen", "dozen", "Dutzend", ["doz", ("Dtzd", "de")], d=("12", "pcs"), g="metric", c=True),
        U("bdozen", "baker's dozen", "Bäckerdutzend", ["bdoz"], d=("13", "pcs"), g="other"),
        U("score", "score", "Stiege (20)", ["score", ("Stiege", "de")], d=("20", "pcs"), g="other", c=True),
        U("gross", "gross", "Gros", ["gro", "gross"], d=("144", "pcs"), g="other", c=True),
        U("ggross", "great gross", "Großgros", ["ggr", "great gross"], d=("12", "gross"), g="other"),
        U("ream", "ream", "Ries", ["ream", ("Ries", "de")], d=("500", "pcs"), g="other", src="500 sheets"),
        U("mandel", "Mandel (15)", "Mandel", ["Mandel"], d=("15", "pcs"), g="hist_de", src="old German count of 15"),
        U("schock", "Schock (60)", "Schock", ["Schock"], d=("60", "pcs"), g="hist_de", src="old German count of 60"),
        U("thousand", "thousand", "Tausend", ["thousand", ("Tsd", "de")], d=("1000", "pcs"), g="metric"),
    )
    return c
