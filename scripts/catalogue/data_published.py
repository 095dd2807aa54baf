"""Writings of units as tables of conversion factors and other converters
print them, added after each unit's own abbreviations and word forms: the
qualifiers of NIST SP 811 ("ft (U.S. survey)", "oz (troy)", "carat,
metric"), its run-together subscripts ("BtuIT", "calth"), and the names
and spellings of GNU units and pint ("surveymile", "sidereal_year",
"miles/hour").

Each entry is (category id, unit id, where the writing is printed, forms).
A form that the unit already carries stops the generator.
"""

NIST_B8 = "NIST SP 811 (2008), appendix B.8"
NIST_B9 = "NIST SP 811 (2008), appendix B.9"
GNU = "GNU units manual, edition 2.18"
PINT = "pint documentation and test suite"

WRITINGS = [
    # Length
    ("length", "fm", NIST_B9, ["fermi", "fermis"]),
    ("length", "ftUS", NIST_B9, ["ft (U.S. survey)", "foot (U.S. survey)", "feet (U.S. survey)"]),
    ("length", "miUS", NIST_B9, ["mi (U.S. survey)", "mile (U.S. survey)", "miles (U.S. survey)"]),
    ("length", "miUS", GNU, ["surveymile"]),
    ("length", "au", NIST_B9, ["ua"]),
    ("length", "ly", NIST_B9, ["l. y."]),
    ("length", "pica", NIST_B9, ["pica (computer)"]),
    ("length", "pt", NIST_B9, ["point (computer)"]),
    ("length", "ptUS", NIST_B9, ["point (printer's)"]),
    ("length", "pcUS", NIST_B9, ["pica (printer's)"]),
    # Area
    ("area", "barn", NIST_B9, ["b"]),
    ("area", "acreUS", NIST_B9, ["acre (U.S. survey)"]),
    # Volume
    ("volume", "gal", NIST_B8, ["gallon (U.S.)"]),
    ("volume", "pt", NIST_B9, ["pint (U.S. liquid)", "liq pt"]),
    ("volume", "pt", PINT, ["US pint"]),
    ("volume", "qt", NIST_B9, ["quart (U.S. liquid)", "liq qt"]),
    ("volume", "cup", NIST_B9, ["cup (U.S.)"]),
    ("volume", "gi", NIST_B9, ["gi (U.S.)"]),
    ("volume", "giUK", NIST_B9, ["gi (Imperial)"]),
    ("volume", "floz", NIST_B9, ["fl oz (U.S.)"]),
    ("volume", "flozUK", NIST_B9, ["fl oz (Imperial)"]),
    ("volume", "galUK", NIST_B9, ["gal (Imperial)"]),
    ("volume", "stere", NIST_B9, ["st"]),
    ("volume", "regton", NIST_B9, ["ton, register"]),
    # Mass
    ("mass", "ct", NIST_B9, ["carat, metric"]),
    ("mass", "t", NIST_B9, ["ton, metric"]),
    ("mass", "cwtUK", NIST_B9, ["hundredweight (long)"]),
    ("mass", "cwt", NIST_B9, ["hundredweight (short)"]),
    ("mass", "oz", NIST_B8, ["oz (avoirdupois)"]),
    ("mass", "ozt", NIST_B9, ["oz (troy)"]),
    ("mass", "lbt", NIST_B9, ["lb (troy)"]),
    ("mass", "lbt", GNU, ["troypound"]),
    ("mass", "AT", NIST_B9, ["ton, assay"]),
    # Time
    ("time", "dsid", NIST_B9, ["day (sidereal)"]),
    ("time", "hsid", NIST_B9, ["hour (sidereal)"]),
    ("time", "minsid", NIST_B9, ["minute (sidereal)"]),
    ("time", "ssid", NIST_B9, ["second (sidereal)"]),
    ("time", "yrcom", NIST_B9, ["year (365 days)"]),
    ("time", "atrop", NIST_B9, ["year (tropical)"]),
    ("time", "asid", NIST_B9, ["year (sidereal)"]),
    ("time", "asid", PINT, ["sidereal_year"]),
    # Speed and acceleration
    ("speed", "mph", PINT, ["mile/hour", "miles/hour"]),
    ("speed", "kmph", PINT, ["km/hour"]),
    ("speed", "cmps", PINT, ["centimeter/second"]),
    ("speed", "inps", PINT, ["inch/second"]),
    ("speed", "inpmin", PINT, ["inch/minute"]),
    ("acceleration", "Gal", NIST_B8, ["Gal"]),
    # Pressure
    ("pressure", "ftHg", NIST_B9, ["foot of mercury, conventional"]),
    # Energy
    ("energy", "BTU", NIST_B9, ["BtuIT"]),
    ("energy", "BTUth", NIST_B9, ["Btuth"]),
    ("energy", "calIT", NIST_B9, ["calIT"]),
    ("energy", "cal", NIST_B9, ["calth"]),
    ("energy", "kcalIT", NIST_B8, ["kcalIT"]),
    ("energy", "kcal", NIST_B8, ["kcalth"]),
    ("energy", "thermUS", NIST_B9, ["therm (U.S.)"]),
    ("energy", "ftpdl", NIST_B8, ["foot poundal"]),
    # Power
    ("power", "PS", NIST_B9, ["horsepower (metric)"]),
    ("power", "hp", NIST_B9, ["horsepower (U.K.)"]),
    ("power", "BTUph", NIST_B8, ["BtuIT/h"]),
    ("power", "calps", NIST_B8, ["calth/s"]),
    # Force
    ("force", "tonfUS", NIST_B9, ["ton-force"]),
    # Angle
    ("angle", "mil", NIST_B9, ["mil"]),
    ("angle", "rev", NIST_B9, ["r"]),
    # Material properties
    ("kinviscosity", "St", NIST_B9, ["St"]),
    ("specificenergy", "BTUlb", NIST_B8, ["BtuIT/lb"]),
    ("specificheat", "BTUlbF", NIST_B8, ["BtuIT/(lb·°F)"]),
    ("specificheat", "calgC", NIST_B8, ["calth/(g·°C)"]),
    ("thermalconductivity", "BTUhftF", NIST_B8, ["BtuIT·ft/(h·ft²·°F)"]),
    ("irradiance", "BTUhft2", NIST_B8, ["BtuIT/(ft²·h)"]),
    # Electricity, light and radiation
    ("current", "abA", NIST_B9, ["abampere"]),
    ("charge", "statC", NIST_B9, ["statcoulomb"]),
    ("luminance", "fL", NIST_B9, ["footlambert"]),
    ("illuminance", "ph", NIST_B9, ["ph"]),
    ("absorbeddose", "rd", NIST_B9, ["rad"]),
]


def add_published_writings(cats):
    """Appends the writings above to their units' abbreviations."""
    by_id = {c.id: c for c in cats}
    for cid, uid, _source, forms in WRITINGS:
        u = by_id[cid].by_id.get(uid)
        if u is None:
            raise ValueError(f"published writing for {cid}/{uid}: no such unit")
        for form in forms:
            if form in (u.en, u.de) or form in (text for text, _ in u.abbrs):
                raise ValueError(f"{cid}/{uid}: {form!r} is the unit's already")
            u.abbrs.append((form, ""))
