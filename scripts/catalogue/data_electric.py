"""Electricity and magnetism."""

from fractions import Fraction as F

from model import PI, Category, Unit as U

NIST = "NIST SP 811 (2008), appendix B"
SIB = "SI Brochure, 9th edition"
IN = F("0.0254")
C_LIGHT = F(299792458)


def electric():
    return charges_currents_voltages() + resistances_and_capacities() + fields_and_fluxes()



def charges_currents_voltages():
    """Charge, current and voltage."""
    out = []
    c = Category("charge", "Electric charge", "Elektrische Ladung")
    c.add(U("C", "coulomb", "Coulomb", ["C", "A·s"], g="si", c=True))
    c.prefixed("C", "C", "{p}coulomb", "{p}coulomb", ["k", "m", "µ", "n"], common=("m", "µ"))
    c.add(
        U("Ah", "ampere-hour", "Amperestunde", ["Ah", "A·h"], d=("3600", "C"), g="metric", c=True, src="3600 C"),
        U("kAh", "kiloampere-hour", "Kiloamperestunde", ["kAh", "kA·h"], d=("1000", "Ah"), g="metric"),
        U("mAh", "milliampere-hour", "Milliamperestunde", ["mAh", "mA·h"], d=("0.001", "Ah"), g="metric", c=True),
        U("qe", "elementary charge", "Elementarladung", ["qe", "q_e"], d=("1.602176634e-19", "C"), g="atomic",
          src=SIB + ": e = 1.602176634e-19 C"),
        U("statC", "statcoulomb (franklin)", "Statcoulomb (Franklin)", ["statC", "Fr", "esu"], d=(1 / (10 * C_LIGHT), "C"),
          g="cgs", src=NIST + ": 1 statC = 1/(10 c) C with c in m/s"),
        U("abC", "abcoulomb", "Abcoulomb", ["abC"], d=("10", "C"), g="cgs", src=NIST),
        U("faraday", "faraday", "Faraday", ["faraday"], d=(F("602214076e15") * F("1.602176634e-19"), "C"),
          g="atomic", src=SIB + ": N_A e, both exact"),
    )
    out.append(c)

    c = Category("current", "Electric current", "Elektrische Stromstärke")
    c.add(U("A", "ampere", "Ampere", ["A", "amp"], g="si", c=True))
    c.prefixed("A", "A", "{p}ampere", "{p}ampere", ["M", "k", "m", "µ", "n", "p"], common=("k", "m", "µ"))
    c.add(
        U("abA", "abampere (biot)", "Abampere (Biot)", ["abA", "Bi"], d=("10", "A"), g="cgs", src=NIST),
        U("statA", "statampere", "Statampere", ["statA"], d=(1 / (10 * C_LIGHT), "A"), g="cgs", src=NIST),
    )
    out.append(c)

    c = Category("mmf", "Magnetomotive force", "Magnetische Durchflutung")
    c.add(
        U("At", "ampere-turn", "Amperewindung", ["At"], g="si", c=True),
        U("kAt", "kiloampere-turn", "Kiloamperewindung", ["kAt"], d=("1000", "At"), g="si", c=True),
        U("mAt", "milliampere-turn", "Milliamperewindung", ["mAt"], d=("0.001", "At"), g="si", c=True),
        U("Gi", "gilbert", "Gilbert", ["Gi"], d=(F(10) / (4 * PI), "At"), g="cgs", c=True,
          src=NIST + ", B.9: gilbert = 7.957747E-01 A (10/(4π) A)"),
    )
    out.append(c)

    c = Category("voltage", "Electric potential (voltage)", "Elektrische Spannung")
    c.add(U("V", "volt", "Volt", ["V"], g="si", c=True))
    c.prefixed("V", "V", "{p}volt", "{p}volt", ["M", "k", "m", "µ", "n"], common=("k", "m", "µ"))
    c.add(
        U("abV", "abvolt", "Abvolt", ["abV"], d=("0.00000001", "V"), g="cgs", src=NIST),
        U("statV", "statvolt", "Statvolt", ["statV"], d=(C_LIGHT / 10 ** 6, "V"), g="cgs", src=NIST),
    )
    out.append(c)
    return out


def resistances_and_capacities():
    """Resistance, conductance, capacitance and inductance."""
    out = []
    statohm = C_LIGHT ** 2 / 10 ** 5  # c² · 10^-5 ohm with c in m/s
    c = Category("resistance", "Electric resistance", "Elektrischer Widerstand")
    c.add(U("ohm", "ohm", "Ohm", ["Ω", "ohm", "\u2126"], g="si", c=True))
    c.prefixed("ohm", "Ω", "{p}ohm", "{p}ohm", ["G", "M", "k", "m", "µ"], common=("M", "k", "µ"),
               abbrs=lambda p: [p + "Ω", ("u" if p == "µ" else p) + "ohm"])
    # Kilohm and megohm drop the prefix's final vowel (NIST SP 811, 2008,
    # section 9.3); the full spellings stay as abbreviations.
    for uid, en, spelled in (("kohm", "kilohm", "kiloohm"), ("Mohm", "megohm", "megaohm")):
        c.by_id[uid].en = en
        c.by_id[uid].abbrs.append((spelled, ""))
    c.add(
        U("abohm", "abohm", "Abohm", ["abΩ", "abohm"], d=("0.000000001", "ohm"), g="cgs", src=NIST),
        U("statohm", "statohm", "Statohm", ["statΩ", "statohm"], d=(statohm, "ohm"), g="cgs", src=NIST),
    )
    out.append(c)

    c = Category("conductance", "Electric conductance", "Elektrischer Leitwert")
    c.add(U("S", "siemens", "Siemens", ["S", "mho", "℧"], g="si", c=True))
    c.prefixed("S", "S", "{p}siemens", "{p}siemens", ["k", "m", "µ", "n"], common=("m", "µ", "n"),
               abbrs=lambda p: [p + "S", ("u" if p == "µ" else p) + "mho"] + (["uS"] if p == "µ" else []))
    c.add(
        U("abS", "absiemens (abmho)", "Absiemens (Abmho)", ["abS", "abmho"], d=("1000000000", "S"), g="cgs", src=NIST),
        U("statS", "statsiemens (statmho)", "Statsiemens (Statmho)", ["statS", "statmho"], d=(1 / statohm, "S"),
          g="cgs", src=NIST),
    )
    out.append(c)

    c = Category("capacitance", "Capacitance", "Elektrische Kapazität")
    c.add(U("F", "farad", "Farad", ["F"], g="si", c=True))
    c.prefixed("F", "F", "{p}farad", "{p}farad", ["m", "µ", "n", "p", "f"], common=("µ", "n", "p"),
               abbrs=lambda p: [p + "F"] + (["uF", "mfd"] if p == "µ" else []))
    c.add(
        U("abF", "abfarad", "Abfarad", ["abF"], d=("1000000000", "F"), g="cgs", src=NIST),
        U("statF", "statfarad", "Statfarad", ["statF"], d=(1 / statohm, "F"), g="cgs", src=NIST),
    )
    out.append(c)

    c = Category("inductance", "Inductance", "Induktivität")
    c.add(U("H", "henry", "Henry", ["H"], g="si", c=True))
    c.prefixed("H", "H", "{p}henry", "{p}henry", ["m", "µ", "n", "p"], common=("m", "µ", "n"))
    c.add(
        U("abH", "abhenry", "Abhenry", ["abH"], d=("0.000000001", "H"), g="cgs", src=NIST),
        U("statH", "stathenry", "Stathenry", ["statH"], d=(statohm, "H"), g="cgs", src=NIST),
    )
    out.append(c)
    return out


def fields_and_fluxes():
    """Magnetic flux and flux density, magnetic and electric field strength."""
    out = []
    c = Category("magneticflux", "Magnetic flux", "Magnetischer Fluss")
    c.add(
        U("Wb", "weber", "Weber", ["Wb", "V·s", "Vs"], g="si", c=True),
        U("mWb", "milliweber", "Milliweber", ["mWb"], d=("0.001", "Wb"), g="si", c=True),
        U("uWb", "microweber", "Mikroweber", ["µWb", "uWb"], d=("0.001", "mWb"), g="si", c=True),
        U("Mx", "maxwell", "Maxwell", ["Mx"], d=("0.00000001", "Wb"), g="cgs", c=True, src=NIST),
        U("kMx", "kilomaxwell", "Kilomaxwell", ["kMx"], d=("1000", "Mx"), g="cgs", src=NIST),
        U("pole", "unit pole", "Einheitspol", ["unit pole"], d=(4 * PI / 10 ** 8, "Wb"), g="cgs", src=NIST),
    )
    out.append(c)

    c = Category("fluxdensity", "Magnetic flux density", "Magnetische Flussdichte")
    c.add(
        U("T", "tesla", "Tesla", ["T", "Wb/m²", "Wb/m2"], g="si", c=True),
        U("mT", "millitesla", "Millitesla", ["mT"], d=("0.001", "T"), g="si", c=True),
        U("uT", "microtesla", "Mikrotesla", ["µT", "uT"], d=("0.001", "mT"), g="si", c=True),
        U("nT", "nanotesla", "Nanotesla", ["nT"], d=("0.001", "uT"), g="si"),
        U("G", "gauss", "Gauß", ["G", "Gs", "gauss"], d=("0.0001", "T"), g="cgs", c=True, src=NIST),
        U("kG", "kilogauss", "Kilogauß", ["kG", "kGs"], d=("1000", "G"), g="cgs", src=NIST),
        U("mG", "milligauss", "Milligauß", ["mG", "mGs"], d=("0.001", "G"), g="cgs", src=NIST),
        U("gamma", "gamma", "Gamma", ["γ", "gamma"], d=("1", "nT"), g="cgs", src=NIST),
    )
    out.append(c)

    c = Category("magneticfield", "Magnetic field strength", "Magnetische Feldstärke")
    c.add(
        U("Am", "ampere per metre", "Ampere pro Meter", ["A/m"], g="si", c=True),
        U("kAm", "kiloampere per metre", "Kiloampere pro Meter", ["kA/m"], d=("1000", "Am"), g="si", c=True),
        U("mAm", "milliampere per metre", "Milliampere pro Meter", ["mA/m"], d=("0.001", "Am"), g="si"),
        U("Acm", "ampere per centimetre", "Ampere pro Zentimeter", ["A/cm"], d=("100", "Am"), g="si", c=True),
        U("Oe", "oersted", "Oersted", ["Oe"], d=(1000 / (4 * PI), "Am"), g="cgs", c=True, src=NIST),
    )
    out.append(c)

    c = Category("electricfield", "Electric field strength", "Elektrische Feldstärke")
    c.add(
        U("Vm", "volt per metre", "Volt pro Meter", ["V/m", "N/C"], g="si", c=True),
        U("kVm", "kilovolt per metre", "Kilovolt pro Meter", ["kV/m"], d=("1000", "Vm"), g="si", c=True),
        U("mVm", "millivolt per metre", "Millivolt pro Meter", ["mV/m"], d=("0.001", "Vm"), g="si"),
        U("uVm", "microvolt per metre", "Mikrovolt pro Meter", ["µV/m", "uV/m"], d=("0.001", "mVm"), g="si"),
        U("Vcm", "volt per centimetre", "Volt pro Zentimeter", ["V/cm"], d=("100", "Vm"), g="si", c=True),
        U("kVcm", "kilovolt per centimetre", "Kilovolt pro Zentimeter", ["kV/cm"], d=("1000", "Vcm"), g="si"),
        U("kVmm", "kilovolt per millimetre", "Kilovolt pro Millimeter", ["kV/mm"], d=("10", "kVcm"), g="si", c=True),
        U("Vin", "volt per inch", "Volt pro Zoll", ["V/in"], d=(1 / IN, "Vm"), g="us", src=NIST),
        U("statVcm", "statvolt per centimetre", "Statvolt pro Zentimeter", ["statV/cm"], d=(C_LIGHT / 10 ** 4, "Vm"),
          g="cgs", src=NIST),
    )
    out.append(c)
    return out
