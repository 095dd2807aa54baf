"""The dimension of each category's base unit, as exponents of the SI base
quantities (SI Brochure, 9th edition, table 2: length L, mass M, time T,
electric current I, thermodynamic temperature Θ, amount of substance N,
luminous intensity J) plus plane angle A (the radian; the steradian is A²)
and information B (the bit, IEC 80000-13).

The exponents of the derived units follow their expressions in SI base
units (SI Brochure, 9th edition, table 4 for the units with special names,
table 5 for the others). A category whose base unit is not the coherent SI
unit of its dimension carries the base unit's value in coherent units as
its factor; every shipped base unit is coherent, so none needs one yet.

Categories that are different quantities of one dimension (energy and
torque, specific energy and the two doses, frequency and activity) state
that dimension all the same: it is what the units are made of.
Counts and currencies state none: a count of things is no multiple of any
unit of dimension one, and a currency's value rests on no physical unit.
"""

ORDER = ["M", "L", "T", "I", "Θ", "N", "J", "A", "B"]

T4 = "SI Brochure, 9th edition, table 4"
T5 = "SI Brochure, 9th edition, table 5"
T2 = "SI Brochure, 9th edition, table 2"

# category id: (exponents, factor of the base unit or None, source)
DIMENSIONS = {
    "length": ({"L": 1}, None, T2),
    "area": ({"L": 2}, None, T5),
    "volume": ({"L": 3}, None, T5),
    "mass": ({"M": 1}, None, T2),
    "time": ({"T": 1}, None, T2),
    "speed": ({"L": 1, "T": -1}, None, T5),
    "acceleration": ({"L": 1, "T": -2}, None, T5),
    "temperature": ({"Θ": 1}, None, T2),
    "tempdiff": ({"Θ": 1}, None, T2 + "; a difference of 1 K"),
    "pressure": ({"M": 1, "L": -1, "T": -2}, None, T4 + ": Pa = kg m-1 s-2"),
    "energy": ({"M": 1, "L": 2, "T": -2}, None, T4 + ": J = kg m2 s-2"),
    "power": ({"M": 1, "L": 2, "T": -3}, None, T4 + ": W = kg m2 s-3"),
    "force": ({"M": 1, "L": 1, "T": -2}, None, T4 + ": N = kg m s-2"),
    "torque": ({"M": 1, "L": 2, "T": -2}, None, T5 + ": N m = kg m2 s-2"),
    "angle": ({"A": 1}, None, T4 + ": the radian"),
    "solidangle": ({"A": 2}, None, T4 + ": sr = rad2"),
    "frequency": ({"T": -1}, None, T4 + ": Hz = s-1"),
    # A revolution is one cycle: 1 r/s = 1 Hz.
    "rotation": ({"T": -1}, None, "one revolution per second is one cycle per second, 1 Hz"),
    "density": ({"M": 1, "L": -3}, None, T5),
    "volumeflow": ({"L": 3, "T": -1}, None, T5),
    "massflow": ({"M": 1, "T": -1}, None, T5),
    "fueleconomy": ({"L": -2}, None, "m/m3 = m-2"),
    "dynviscosity": ({"M": 1, "L": -1, "T": -1}, None, T5 + ": Pa s = kg m-1 s-1"),
    "kinviscosity": ({"L": 2, "T": -1}, None, T5),
    "areadensity": ({"M": 1, "L": -2}, None, T5),
    "lineardensity": ({"M": 1, "L": -1}, None, T5),
    "specificenergy": ({"L": 2, "T": -2}, None, T5 + ": J/kg = m2 s-2"),
    "specificheat": ({"L": 2, "T": -2, "Θ": -1}, None, T5 + ": J/(kg K) = m2 s-2 K-1"),
    "thermalconductivity": ({"M": 1, "L": 1, "T": -3, "Θ": -1}, None, T5 + ": W/(m K) = kg m s-3 K-1"),
    "surfacetension": ({"M": 1, "T": -2}, None, T5 + ": N/m = kg s-2"),
    "irradiance": ({"M": 1, "T": -3}, None, T5 + ": W/m2 = kg s-3"),
    "energyarea": ({"M": 1, "T": -2}, None, T5 + ": J/m2 = kg s-2"),
    "charge": ({"T": 1, "I": 1}, None, T4 + ": C = A s"),
    "current": ({"I": 1}, None, T2),
    # The turns of a coil are counted, not measured: 1 ampere-turn is 1 A.
    "mmf": ({"I": 1}, None, T2 + "; magnetomotive force in amperes (the ampere-turn)"),
    "voltage": ({"M": 1, "L": 2, "T": -3, "I": -1}, None, T4 + ": V = kg m2 s-3 A-1"),
    "resistance": ({"M": 1, "L": 2, "T": -3, "I": -2}, None, T4 + ": Ω = kg m2 s-3 A-2"),
    "conductance": ({"M": -1, "L": -2, "T": 3, "I": 2}, None, T4 + ": S = kg-1 m-2 s3 A2"),
    "capacitance": ({"M": -1, "L": -2, "T": 4, "I": 2}, None, T4 + ": F = kg-1 m-2 s4 A2"),
    "inductance": ({"M": 1, "L": 2, "T": -2, "I": -2}, None, T4 + ": H = kg m2 s-2 A-2"),
    "magneticflux": ({"M": 1, "L": 2, "T": -2, "I": -1}, None, T4 + ": Wb = kg m2 s-2 A-1"),
    "fluxdensity": ({"M": 1, "T": -2, "I": -1}, None, T4 + ": T = kg s-2 A-1"),
    "magneticfield": ({"L": -1, "I": 1}, None, T5 + ": A/m"),
    "electricfield": ({"M": 1, "L": 1, "T": -3, "I": -1}, None, T5 + ": V/m = kg m s-3 A-1"),
    "luminousintensity": ({"J": 1}, None, T2),
    "luminousflux": ({"J": 1, "A": 2}, None, T4 + ": lm = cd sr"),
    "luminance": ({"J": 1, "L": -2}, None, T5 + ": cd/m2"),
    "illuminance": ({"J": 1, "A": 2, "L": -2}, None, T4 + ": lx = cd sr m-2"),
    "radioactivity": ({"T": -1}, None, T4 + ": Bq = s-1"),
    "absorbeddose": ({"L": 2, "T": -2}, None, T4 + ": Gy = m2 s-2"),
    "equivalentdose": ({"L": 2, "T": -2}, None, T4 + ": Sv = m2 s-2"),
    "absorbeddoserate": ({"L": 2, "T": -3}, None, T5 + ": Gy/s = m2 s-3"),
    "equivalentdoserate": ({"L": 2, "T": -3}, None, T5 + ": Sv/s = m2 s-3"),
    "exposure": ({"M": -1, "T": 1, "I": 1}, None, T5 + ": C/kg = kg-1 s A"),
    "datasize": ({"B": 1}, None, "IEC 80000-13: the bit"),
    "datarate": ({"B": 1, "T": -1}, None, "IEC 80000-13: bit/s"),
    "amount": ({"N": 1}, None, T2),
    "concentration": ({"N": 1, "L": -3}, None, T5 + ": mol/m3"),
    "catalytic": ({"N": 1, "T": -1}, None, T4 + ": kat = mol s-1"),
    "ratio": ({}, None, "a ratio of two quantities of one kind has dimension one (SI Brochure, 9th edition, 2.3.3)"),
}

# Categories that state no dimension, with the reason.
NONE = {
    "count": "a count of things is not a multiple of a unit of dimension one",
    "currencies": "no physical dimension",
}


def dimension_text(exponents):
    """`M L2 T-2`: the symbols in a fixed order, each with its exponent
    unless it is 1; `1` for dimension one."""
    for symbol in exponents:
        if symbol not in ORDER:
            raise ValueError(f"unknown dimension symbol {symbol}")
    parts = []
    for symbol in ORDER:
        e = exponents.get(symbol, 0)
        if e:
            parts.append(symbol if e == 1 else f"{symbol}{e}")
    return " ".join(parts) or "1"


def assign(cats):
    """Sets each category's dimension; every category must be listed in
    DIMENSIONS or NONE."""
    problems = []
    for c in cats:
        if c.id in DIMENSIONS:
            exponents, factor, _ = DIMENSIONS[c.id]
            c.dimension = dimension_text(exponents)
            c.dimension_factor = factor
        elif c.id not in NONE:
            problems.append(f"{c.id}: no dimension stated and no reason for none")
    for cid in set(DIMENSIONS) | set(NONE):
        if cid not in {c.id for c in cats}:
            problems.append(f"dimension for {cid}: no such category")
    return problems
