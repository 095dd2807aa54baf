"""Building blocks of the unit catalogue generator.

A category is a list of units; every unit but the base is defined as a
number times a unit listed before it (by id), optionally with an offset.
The exact value of every factor is carried along as a Fraction so that the
generated file can be checked against what the engine resolves.
"""

from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 60

# pi to 36 digits; enough for every factor written with 22 significant digits.
PI = Fraction(Decimal("3.14159265358979323846264338327950288"))

# Symbol, English and German prefix, power of ten (SI Brochure, 9th edition,
# table 7, with ronna, quetta, ronto and quecto of the 27th CGPM, 2022).
SI_PREFIXES = [
    ("Q", "quetta", "Quetta", 30), ("R", "ronna", "Ronna", 27),
    ("Y", "yotta", "Yotta", 24), ("Z", "zetta", "Zetta", 21),
    ("E", "exa", "Exa", 18), ("P", "peta", "Peta", 15),
    ("T", "tera", "Tera", 12), ("G", "giga", "Giga", 9),
    ("M", "mega", "Mega", 6), ("k", "kilo", "Kilo", 3),
    ("h", "hecto", "Hekto", 2), ("da", "deca", "Deka", 1),
    ("d", "deci", "Dezi", -1), ("c", "centi", "Zenti", -2),
    ("m", "milli", "Milli", -3), ("µ", "micro", "Mikro", -6),
    ("n", "nano", "Nano", -9), ("p", "pico", "Piko", -12),
    ("f", "femto", "Femto", -15), ("a", "atto", "Atto", -18),
    ("z", "zepto", "Zepto", -21), ("y", "yocto", "Yokto", -24),
    ("r", "ronto", "Ronto", -27), ("q", "quecto", "Quekto", -30),
]
PREFIX = {p[0]: p for p in SI_PREFIXES}


def value_of(text):
    """Exact value of a number as written in a definition ("0.3048", "5/9")."""
    if isinstance(text, Fraction):
        return text
    if isinstance(text, int):
        return Fraction(text)
    if "/" in text:
        num, den = text.split("/")
        return Fraction(Decimal(num.strip() or "0")) / Fraction(Decimal(den))
    return Fraction(Decimal(text))


def number_text(value):
    """A number as the unit file writes it: plain decimal, never an exponent
    (an "e" could be taken for a unit abbreviation, a "+" for an offset)."""
    if isinstance(value, str):
        if "/" in value:
            return value
        if "e" in value.lower():
            return format(Decimal(value), "f")
        return value
    value = Fraction(value)
    den = value.denominator
    while den % 2 == 0:
        den //= 2
    while den % 5 == 0:
        den //= 5
    if den == 1:  # terminating decimal: write it exactly
        d = Decimal(value.numerator) / Decimal(value.denominator)
        text = format(d, "f")
    else:  # 22 significant digits, beyond extended precision
        d = Decimal(value.numerator) / Decimal(value.denominator)
        exp = d.adjusted()
        q = Decimal(1).scaleb(exp - 21)
        text = format(d.quantize(q), "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


class Unit:
    def __init__(self, uid, en, de, abbrs, d=None, off=None, g=None, c=False, src=None, recip=False):
        self.id = uid
        self.en = en
        self.de = de
        # abbreviations: plain strings, or (text, "de") for German usage
        self.abbrs = [a if isinstance(a, tuple) else (a, "") for a in abbrs]
        self.d = d  # None for the base unit, else (number, id of a unit before)
        self.off = off
        self.group = g
        self.common = c
        self.src = src
        # A reciprocal unit (litres per 100 km among distances per volume):
        # its value in the base unit is its factor divided by the value.
        self.recip = recip
        self.factor = None
        self.offset = Fraction(0)

    @property
    def abbr(self):
        return self.abbrs[0][0]


class Category:
    def __init__(self, cid, en, de, note=None):
        self.id = cid
        self.en = en
        self.de = de
        self.note = note
        # The base unit's dimension (`L T-1`) and, when the base unit is not
        # the coherent SI unit of it, the base unit's value in that unit.
        self.dimension = None
        self.dimension_factor = None
        self.units = []
        self.by_id = {}

    def add(self, *units):
        for u in units:
            if u.id in self.by_id:
                raise ValueError(f"{self.id}: duplicate unit id {u.id}")
            if u.d is None:
                if self.units:
                    raise ValueError(f"{self.id}: base unit {u.id} must come first")
                u.factor = Fraction(1)
            else:
                num, ref = u.d
                if ref not in self.by_id:
                    raise ValueError(f"{self.id}/{u.id}: {ref} is not listed before it")
                if self.by_id[ref].recip:
                    raise ValueError(f"{self.id}/{u.id}: defined through the reciprocal unit {ref}")
                if u.recip and (ref != self.units[0].id or u.off is not None):
                    raise ValueError(f"{self.id}/{u.id}: a reciprocal unit is a factor of the base unit")
                u.factor = value_of(num) * self.by_id[ref].factor
                if u.off is not None:
                    u.offset = value_of(u.off)
            self.units.append(u)
            self.by_id[u.id] = u
        return self

    def definition(self, u):
        if u.d is None:
            return "1"
        num, ref = u.d
        text = f"{number_text(num)} {self.by_id[ref].abbr}"
        if u.off is not None:
            text += f" + {number_text(u.off)}"
        return text

    def prefixed(self, ref, sym, en, de, prefixes, group="si", power=1, common=(),
                 abbrs=None, ids=None):
        """Adds SI-prefixed forms of a unit: `sym` is the unit symbol, `power`
        the exponent the prefix is raised to (2 for square metres)."""
        for p in prefixes:
            psym, pen, pde, exp = PREFIX[p]
            ascii_p = "u" if psym == "µ" else psym
            uid = (ids or "{p}" + ref).format(p=ascii_p)
            if abbrs:
                ab = abbrs(psym)
            else:
                ab = [psym + sym]
                if psym == "µ":
                    ab.append("u" + sym)
            self.add(Unit(uid, en.format(p=pen), de.format(p=pde, P=pde.lower()), ab,
                          d=(Fraction(10) ** (exp * power), ref), g=group,
                          c=p in common))
        return self
