"""Flows and material properties, electricity and magnetism, information,
amounts, counts and ratios."""

from fractions import Fraction as F

from model import PI, Category, Unit as U

NIST = "NIST SP 811 (2008), appendix B"
SIB = "SI Brochure, 9th edition"
LB = F("0.45359237")
FT = F("0.3048")
IN = F("0.0254")
GAL = 231 * IN ** 3
GALUK = F("0.00454609")
LBF = LB * F("9.80665")
C_LIGHT = F(299792458)
BTU = F("1055.05585262")
HB44 = "NIST Handbook 44 (2024), appendix C"
YARD = "international yard of 1959, 0.9144 m (" + NIST + ", B.8)"
JULIAN = "Julian year of 365.25 d (IAU), as for t/a"
TIME_UNITS = "minute and hour: SI Brochure, 9th edition, table 8"


def density():
    c = Category("density", "Density", "Dichte")
    c.add(
        U("kgm3", "kilogram per cubic metre", "Kilogramm pro Kubikmeter", ["kg/m³", "kg/m3"], g="si", c=True),
        U("gm3", "gram per cubic metre", "Gramm pro Kubikmeter", ["g/m³", "g/m3"], d=("0.001", "kgm3"), g="si"),
        U("mgm3", "milligram per cubic metre", "Milligramm pro Kubikmeter", ["mg/m³", "mg/m3"], d=("0.001", "gm3"),
          g="si"),
        U("ugm3", "microgram per cubic metre", "Mikrogramm pro Kubikmeter", ["µg/m³", "µg/m3", "ug/m3"],
          d=("0.001", "mgm3"), g="si"),
        U("tm3", "tonne per cubic metre", "Tonne pro Kubikmeter", ["t/m³", "t/m3"], d=("1000", "kgm3"), g="metric"),
        U("gcm3", "gram per cubic centimetre", "Gramm pro Kubikzentimeter", ["g/cm³", "g/cm3", "g/cc"],
          d=("1000", "kgm3"), g="si", c=True),
        U("mgcm3", "milligram per cubic centimetre", "Milligramm pro Kubikzentimeter", ["mg/cm³", "mg/cm3"],
          d=("0.001", "gcm3"), g="si"),
        U("kgl", "kilogram per litre", "Kilogramm pro Liter", ["kg/l", "kg/L"], d=("1000", "kgm3"), g="metric", c=True),
        U("gml", "gram per millilitre", "Gramm pro Milliliter", ["g/ml", "g/mL"], d=("1", "gcm3"), g="metric"),
        U("gl", "gram per litre", "Gramm pro Liter", ["g/l", "g/L"], d=("1", "kgm3"), g="metric", c=True),
        U("mgl", "milligram per litre", "Milligramm pro Liter", ["mg/l", "mg/L"], d=("0.001", "gl"), g="metric"),
        U("lbft3", "pound per cubic foot", "Pfund pro Kubikfuß", ["lb/ft³", "lb/ft3", "pcf"], d=(LB / FT ** 3, "kgm3"),
          g="us", c=True, src=NIST),
        U("lbin3", "pound per cubic inch", "Pfund pro Kubikzoll", ["lb/in³", "lb/in3"], d=("1728", "lbft3"), g="us",
          src=NIST),
        U("lbyd3", "pound per cubic yard", "Pfund pro Kubikyard", ["lb/yd³", "lb/yd3"], d=("1/27", "lbft3"), g="us",
          src=NIST),
        U("ozin3", "ounce per cubic inch", "Unze pro Kubikzoll", ["oz/in³", "oz/in3"], d=("1/16", "lbin3"), g="us",
          src=NIST),
        U("lbgal", "pound per gallon (US)", "Pfund pro Gallone (US)", ["lb/gal", "lb/gal US", "ppg"],
          d=(LB / GAL, "kgm3"), g="us", c=True, src=NIST),
        U("ozgal", "ounce per gallon (US)", "Unze pro Gallone (US)", ["oz/gal", "oz/gal US"], d=("1/16", "lbgal"),
          g="us", src=NIST),
        U("lbgalUK", "pound per gallon (imperial)", "Pfund pro Gallone (britisch)", ["lb/gal UK"],
          d=(LB / GALUK, "kgm3"), g="imperial", src=NIST),
        U("slugft3", "slug per cubic foot", "Slug pro Kubikfuß", ["slug/ft³", "slug/ft3"],
          d=(F("9.80665") / FT, "lbft3"), g="us", src=NIST),
    )
    return c


def volume_flow():
    c = Category("volumeflow", "Volume flow", "Volumenstrom")
    c.add(
        U("m3s", "cubic metre per second", "Kubikmeter pro Sekunde", ["m³/s", "m3/s"], g="si", c=True),
        U("m3min", "cubic metre per minute", "Kubikmeter pro Minute", ["m³/min", "m3/min"], d=("1/60", "m3s"), g="si"),
        U("m3h", "cubic metre per hour", "Kubikmeter pro Stunde", ["m³/h", "m3/h"], d=("1/60", "m3min"), g="si",
          c=True),
        U("m3d", "cubic metre per day", "Kubikmeter pro Tag", ["m³/d", "m3/d", "m³/day", "m3/day"], d=("1/24", "m3h"),
          g="si"),
        U("m3a", "cubic metre per year", "Kubikmeter pro Jahr", ["m³/a", "m3/a", "m³/yr", "m3/yr"],
          d=("1/365.25", "m3d"), g="si", src=JULIAN),
        U("km3s", "cubic kilometre per second", "Kubikkilometer pro Sekunde", ["km³/s", "km3/s"],
          d=("1000000000", "m3s"), g="si"),
        U("km3min", "cubic kilometre per minute", "Kubikkilometer pro Minute", ["km³/min", "km3/min"],
          d=("1/60", "km3s"), g="si", src=TIME_UNITS),
        U("km3h", "cubic kilometre per hour", "Kubikkilometer pro Stunde", ["km³/h", "km3/h"],
          d=("1/60", "km3min"), g="si", src=TIME_UNITS),
        U("ls", "litre per second", "Liter pro Sekunde", ["l/s", "L/s"], d=("0.001", "m3s"), g="metric", c=True),
        U("lmin", "litre per minute", "Liter pro Minute", ["l/min", "L/min", "lpm"], d=("1/60", "ls"), g="metric",
          c=True),
        U("lh", "litre per hour", "Liter pro Stunde", ["l/h", "L/h"], d=("1/60", "lmin"), g="metric"),
        U("ld", "litre per day", "Liter pro Tag", ["l/d", "L/d", "l/day", "L/day"], d=("1/24", "lh"), g="metric"),
        U("la", "litre per year", "Liter pro Jahr", ["l/a", "L/a", "l/yr", "L/yr"], d=("1/365.25", "ld"),
          g="metric", src=JULIAN),
        U("mls", "millilitre per second", "Milliliter pro Sekunde", ["ml/s", "mL/s"], d=("0.001", "ls"), g="metric"),
        U("mlmin", "millilitre per minute", "Milliliter pro Minute", ["ml/min", "mL/min"], d=("0.001", "lmin"),
          g="metric"),
        U("mlh", "millilitre per hour", "Milliliter pro Stunde", ["ml/h", "mL/h"], d=("0.001", "lh"), g="metric"),
        U("cfs", "cubic foot per second", "Kubikfuß pro Sekunde", ["ft³/s", "ft3/s", "cfs"], d=(FT ** 3, "m3s"),
          g="us", src=NIST),
        U("cfm", "cubic foot per minute", "Kubikfuß pro Minute", ["ft³/min", "ft3/min", "cfm"], d=("1/60", "cfs"),
          g="us", c=True, src=NIST),
        U("cfh", "cubic foot per hour", "Kubikfuß pro Stunde", ["ft³/h", "ft3/h", "cfh"], d=("1/60", "cfm"), g="us",
          src=NIST),
        U("yd3s", "cubic yard per second", "Kubikyard pro Sekunde", ["yd³/s", "yd3/s", "cu yd/s"],
          d=(27 * FT ** 3, "m3s"), g="us", src=YARD),
        U("yd3min", "cubic yard per minute", "Kubikyard pro Minute", ["yd³/min", "yd3/min", "cu yd/min"],
          d=("1/60", "yd3s"), g="us", src=YARD),
        U("yd3h", "cubic yard per hour", "Kubikyard pro Stunde", ["yd³/h", "yd3/h", "cu yd/h"],
          d=("1/60", "yd3min"), g="us", src=YARD),
        U("in3min", "cubic inch per minute", "Kubikzoll pro Minute", ["in³/min", "in3/min"], d=("1/1728", "cfm"),
          g="us", src=NIST),
        U("gps", "gallon (US) per second", "Gallone (US) pro Sekunde", ["gal/s"], d=(GAL, "m3s"), g="us", src=NIST),
        U("gpm", "gallon (US) per minute", "Gallone (US) pro Minute", ["gal/min", "gpm"], d=("1/60", "gps"), g="us",
          c=True, src=NIST),
        U("gph", "gallon (US) per hour", "Gallone (US) pro Stunde", ["gal/h", "gph"], d=("1/60", "gpm"), g="us",
          src=NIST),
        U("gpd", "gallon (US) per day", "Gallone (US) pro Tag", ["gal/d", "gpd"], d=("1/24", "gph"), g="us",
          src=NIST),
        U("MGD", "million gallons (US) per day", "Millionen Gallonen (US) pro Tag", ["MGD", "Mgal/d"],
          d=("1000000", "gpd"), g="us", src=NIST),
        U("flozs", "fluid ounce (US) per second", "Flüssigunze (US) pro Sekunde", ["fl oz/s", "floz/s"],
          d=(GAL / 128, "m3s"), g="us", src=HB44 + ": 1 fl oz = 1/128 gal"),
        U("flozmin", "fluid ounce (US) per minute", "Flüssigunze (US) pro Minute", ["fl oz/min", "floz/min"],
          d=("1/60", "flozs"), g="us", src=HB44 + ": 1 fl oz = 1/128 gal"),
        U("flozh", "fluid ounce (US) per hour", "Flüssigunze (US) pro Stunde", ["fl oz/h", "floz/h"],
          d=("1/60", "flozmin"), g="us", src=HB44 + ": 1 fl oz = 1/128 gal"),
        U("pts", "pint (US) per second", "Pint (US) pro Sekunde", ["pt/s"], d=(GAL / 8, "m3s"), g="us",
          src=HB44 + ": 1 pt = 1/8 gal"),
        U("ptmin", "pint (US) per minute", "Pint (US) pro Minute", ["pt/min"], d=("1/60", "pts"), g="us",
          src=HB44 + ": 1 pt = 1/8 gal"),
        U("pth", "pint (US) per hour", "Pint (US) pro Stunde", ["pt/h"], d=("1/60", "ptmin"), g="us",
          src=HB44 + ": 1 pt = 1/8 gal"),
        U("gpmUK", "gallon (imperial) per minute", "Gallone (britisch) pro Minute", ["gal UK/min", "gpm UK"],
          d=(GALUK / 60, "m3s"), g="imperial", src=NIST),
        U("gphUK", "gallon (imperial) per hour", "Gallone (britisch) pro Stunde", ["gal UK/h", "gph UK"],
          d=("1/60", "gpmUK"), g="imperial", src=NIST),
        U("bpd", "barrel (petroleum) per day", "Barrel (Erdöl) pro Tag", ["bbl/d", "bpd"], d=("42", "gpd"), g="us",
          src=NIST),
    )
    return c


def mass_flow():
    c = Category("massflow", "Mass flow", "Massenstrom")
    c.add(
        U("kgs", "kilogram per second", "Kilogramm pro Sekunde", ["kg/s"], g="si", c=True),
        U("kgmin", "kilogram per minute", "Kilogramm pro Minute", ["kg/min"], d=("1/60", "kgs"), g="si", c=True),
        U("kgh", "kilogram per hour", "Kilogramm pro Stunde", ["kg/h"], d=("1/60", "kgmin"), g="si", c=True),
        U("kgd", "kilogram per day", "Kilogramm pro Tag", ["kg/d"], d=("1/24", "kgh"), g="si"),
        U("gs", "gram per second", "Gramm pro Sekunde", ["g/s"], d=("0.001", "kgs"), g="si"),
        U("gmin", "gram per minute", "Gramm pro Minute", ["g/min"], d=("0.001", "kgmin"), g="si"),
        U("gh", "gram per hour", "Gramm pro Stunde", ["g/h"], d=("0.001", "kgh"), g="si"),
        U("mgs", "milligram per second", "Milligramm pro Sekunde", ["mg/s"], d=("0.001", "gs"), g="si"),
        U("th", "tonne per hour", "Tonne pro Stunde", ["t/h"], d=("1000", "kgh"), g="metric", c=True),
        U("td", "tonne per day", "Tonne pro Tag", ["t/d"], d=("1000", "kgd"), g="metric"),
        U("ta", "tonne per year", "Tonne pro Jahr", ["t/a", "t/yr"], d=("1/365.25", "td"), g="metric",
          src="Julian year of 365.25 d"),
        U("lbs_", "pound per second", "Pfund pro Sekunde", ["lb/s"], d=(LB, "kgs"), g="us", src=NIST),
        U("lbmin", "pound per minute", "Pfund pro Minute", ["lb/min"], d=("1/60", "lbs_"), g="us", src=NIST),
        U("lbh", "pound per hour", "Pfund pro Stunde", ["lb/h", "pph"], d=("1/60", "lbmin"), g="us", c=True, src=NIST),
        U("tonh", "short ton per hour", "Short Ton pro Stunde", ["ton/h", "tph"], d=("2000", "lbh"), g="us", src=NIST),
    )
    return c


def fuel_economy():
    c = Category("fueleconomy", "Fuel economy (distance per volume)", "Kraftstoffeffizienz (Strecke pro Volumen)")
    c.add(
        U("mm3", "metre per cubic metre", "Meter pro Kubikmeter", ["m/m³", "m/m3"], g="si", c=True),
        U("kml", "kilometre per litre", "Kilometer pro Liter", ["km/l", "km/L", "kmpl"], d=("1000000", "mm3"),
          g="metric", c=True),
        U("mil", "mile per litre", "Meile pro Liter", ["mi/l", "mi/L"], d=("1609344", "mm3"), g="imperial", src=NIST),
        U("mpg", "mile per gallon (US)", "Meile pro Gallone (US)",
          ["mpg", "mpg US", "mi/gal", "mpg (US)", "mpg (U.S.)"],
          d=(F("1609.344") / GAL, "mm3"), g="us", c=True, src=NIST),
        U("mpgUK", "mile per gallon (imperial)", "Meile pro Gallone (britisch)",
          ["mpg UK", "mi/gal UK", "mpg imp", "mpg (imp.)", "mpg (imperial)", "mpg imperial", "mpg (UK)"],
          d=(F("1609.344") / GALUK, "mm3"), g="imperial", c=True, src=NIST),
        U("kmgal", "kilometre per gallon (US)", "Kilometer pro Gallone (US)", ["km/gal"], d=(1000 / GAL, "mm3"),
          g="us", src=NIST),
        # Consumption rather than economy: 8 l/100km is 12.5 km/l, so the
        # value in m/m³ is the factor divided by the value.
        U("l100km", "litre per 100 kilometres", "Liter pro 100 Kilometer",
          ["l/100km", "l/100 km", "L/100km", "L/100 km"], d=("100000000", "mm3"), g="metric", c=True,
          recip=True, src="reciprocal: 1 l/100km = 100 km/l = 10^8 m/m³"),
    )
    return c


def dynamic_viscosity():
    c = Category("dynviscosity", "Dynamic viscosity", "Dynamische Viskosität")
    c.add(
        U("Pas", "pascal-second", "Pascalsekunde", ["Pa·s", "Pa s", "Pas", "N·s/m²"], g="si", c=True),
        U("mPas", "millipascal-second", "Millipascalsekunde", ["mPa·s", "mPa s", "mPas"], d=("0.001", "Pas"), g="si",
          c=True),
        U("P", "poise", "Poise", ["P"], d=("0.1", "Pas"), g="cgs", c=True, src=NIST),
        U("cP", "centipoise", "Zentipoise", ["cP"], d=("0.01", "P"), g="cgs", c=True, src=NIST),
        U("kgfsm2", "kilogram-force second per square metre", "Kilopondsekunde pro Quadratmeter", ["kgf·s/m²", "kp·s/m²"],
          d=("9.80665", "Pas"), g="technical", src=NIST),
        U("lbfsft2", "pound-force second per square foot", "Pfund-Kraft-Sekunde pro Quadratfuß",
          ["lbf·s/ft²", "lbf s/ft2"], d=(LBF / FT ** 2, "Pas"), g="us", src=NIST),
        U("reyn", "reyn (pound-force second per square inch)", "Reyn (Pfund-Kraft-Sekunde pro Quadratzoll)",
          ["reyn", "lbf·s/in²", "lbf s/in2"], d=("144", "lbfsft2"), g="us", src=NIST),
        U("lbfts", "pound per foot second", "Pfund pro Fuß und Sekunde", ["lb/(ft·s)", "lb/ft/s"], d=(LB / FT, "Pas"),
          g="us", src=NIST),
        U("lbfth", "pound per foot hour", "Pfund pro Fuß und Stunde", ["lb/(ft·h)", "lb/ft/h"], d=("1/3600", "lbfts"),
          g="us", src=NIST),
    )
    return c


def kinematic_viscosity():
    c = Category("kinviscosity", "Kinematic viscosity", "Kinematische Viskosität")
    c.add(
        U("m2s", "square metre per second", "Quadratmeter pro Sekunde", ["m²/s", "m2/s"], g="si", c=True),
        U("m2h", "square metre per hour", "Quadratmeter pro Stunde", ["m²/h", "m2/h"], d=("1/3600", "m2s"), g="si"),
        U("cm2s", "square centimetre per second", "Quadratzentimeter pro Sekunde", ["cm²/s", "cm2/s"],
          d=("0.0001", "m2s"), g="si"),
        U("mm2s", "square millimetre per second", "Quadratmillimeter pro Sekunde", ["mm²/s", "mm2/s"],
          d=("0.000001", "m2s"), g="si", c=True),
        U("St", "stokes", "Stokes", ["stokes"], d=("1", "cm2s"), g="cgs", c=True, src=NIST),
        U("cSt", "centistokes", "Zentistokes", ["cSt"], d=("0.01", "St"), g="cgs", c=True, src=NIST),
        U("ft2s", "square foot per second", "Quadratfuß pro Sekunde", ["ft²/s", "ft2/s"], d=(FT ** 2, "m2s"), g="us",
          src=NIST),
        U("ft2h", "square foot per hour", "Quadratfuß pro Stunde", ["ft²/h", "ft2/h"], d=("1/3600", "ft2s"), g="us",
          src=NIST),
        U("in2s", "square inch per second", "Quadratzoll pro Sekunde", ["in²/s", "in2/s"], d=("1/144", "ft2s"),
          g="us", src=NIST),
    )
    return c


def area_density():
    c = Category("areadensity", "Area density (grammage)", "Flächenbezogene Masse (Grammatur)")
    c.add(
        U("kgm2", "kilogram per square metre", "Kilogramm pro Quadratmeter", ["kg/m²", "kg/m2"], g="si", c=True),
        U("gm2", "gram per square metre", "Gramm pro Quadratmeter", ["g/m²", "g/m2", "gsm"], d=("0.001", "kgm2"),
          g="si", c=True),
        U("mgcm2", "milligram per square centimetre", "Milligramm pro Quadratzentimeter", ["mg/cm²", "mg/cm2"],
          d=("0.01", "kgm2"), g="si"),
        U("tha", "tonne per hectare", "Tonne pro Hektar", ["t/ha"], d=("0.1", "kgm2"), g="metric", c=True),
        U("dtha", "decitonne per hectare", "Dezitonne pro Hektar", ["dt/ha", ("dz/ha", "de")], d=("0.1", "tha"),
          g="metric"),
        U("kgha", "kilogram per hectare", "Kilogramm pro Hektar", ["kg/ha"], d=("0.001", "tha"), g="metric", c=True),
        U("lbft2", "pound per square foot", "Pfund pro Quadratfuß", ["lb/ft²", "lb/ft2"], d=(LB / FT ** 2, "kgm2"),
          g="us", c=True, src=NIST),
        U("ozyd2", "ounce per square yard", "Unze pro Quadratyard", ["oz/yd²", "oz/yd2"], d=("1/144", "lbft2"),
          g="us", src=NIST),
        U("ozft2", "ounce per square foot", "Unze pro Quadratfuß", ["oz/ft²", "oz/ft2"], d=("1/16", "lbft2"), g="us",
          src=NIST),
        U("lbacre", "pound per acre", "Pfund pro Acre", ["lb/ac", "lb/acre"], d=("1/43560", "lbft2"), g="us",
          src=NIST),
    )
    return c


def linear_density():
    c = Category("lineardensity", "Linear density (textiles)", "Längenbezogene Masse (Textilien)")
    c.add(
        U("kgm", "kilogram per metre", "Kilogramm pro Meter", ["kg/m"], g="si", c=True),
        U("gm", "gram per metre", "Gramm pro Meter", ["g/m"], d=("0.001", "kgm"), g="si"),
        U("tex", "tex", "Tex", ["tex", "g/km"], d=("0.000001", "kgm"), g="metric", c=True,
          src="ISO 1144: 1 tex = 1 g/km"),
        U("ktex", "kilotex", "Kilotex", ["ktex"], d=("1000", "tex"), g="metric", src="ISO 1144"),
        U("dtex", "decitex", "Dezitex", ["dtex"], d=("0.1", "tex"), g="metric", c=True, src="ISO 1144"),
        U("mtex", "millitex", "Millitex", ["mtex"], d=("0.001", "tex"), g="metric", src="ISO 1144"),
        U("den", "denier", "Denier", ["den", "td"], d=("1/9", "tex"), g="other", c=True,
          src="1 denier = 1 g per 9000 m (" + NIST + ")"),
        U("lbft", "pound per foot", "Pfund pro Fuß", ["lb/ft"], d=(LB / FT, "kgm"), g="us", c=True, src=NIST),
        U("lbyd", "pound per yard", "Pfund pro Yard", ["lb/yd"], d=("1/3", "lbft"), g="us", src=NIST),
        U("lbin", "pound per inch", "Pfund pro Zoll", ["lb/in"], d=("12", "lbft"), g="us", src=NIST),
        U("ozyd", "ounce per yard", "Unze pro Yard", ["oz/yd"], d=("1/16", "lbyd"), g="us", src=NIST),
        U("gryd", "grain per yard", "Grain pro Yard", ["gr/yd"], d=("1/7000", "lbyd"), g="us", src=NIST),
    )
    return c


def specific_energy():
    c = Category("specificenergy", "Specific energy", "Spezifische Energie")
    c.add(
        U("Jkg", "joule per kilogram", "Joule pro Kilogramm", ["J/kg"], g="si", c=True),
        U("kJkg", "kilojoule per kilogram", "Kilojoule pro Kilogramm", ["kJ/kg"], d=("1000", "Jkg"), g="si", c=True),
        U("MJkg", "megajoule per kilogram", "Megajoule pro Kilogramm", ["MJ/kg"], d=("1000", "kJkg"), g="si", c=True),
        U("Whkg", "watt-hour per kilogram", "Wattstunde pro Kilogramm", ["Wh/kg"], d=("3600", "Jkg"), g="metric",
          c=True),
        U("kWhkg", "kilowatt-hour per kilogram", "Kilowattstunde pro Kilogramm", ["kWh/kg"], d=("1000", "Whkg"),
          g="metric"),
        U("calg", "calorie (thermochemical) per gram", "Kalorie (thermochemisch) pro Gramm", ["cal/g"],
          d=("4184", "Jkg"), g="other", src=NIST),
        U("kcalkg", "kilocalorie (thermochemical) per kilogram", "Kilokalorie (thermochemisch) pro Kilogramm",
          ["kcal/kg"], d=("4184", "Jkg"), g="other", src=NIST),
        U("BTUlb", "BTU (IT) per pound", "BTU (IT) pro Pfund", ["BTU/lb", "Btu/lb"], d=("2326", "Jkg"), g="us",
          c=True, src=NIST + ": exactly 2326 J/kg"),
    )
    return c


def specific_heat():
    c = Category("specificheat", "Specific heat capacity", "Spezifische Wärmekapazität")
    c.add(
        U("JkgK", "joule per kilogram kelvin", "Joule pro Kilogramm und Kelvin", ["J/(kg·K)", "J/kg/K", "J/kgK"],
          g="si", c=True),
        U("kJkgK", "kilojoule per kilogram kelvin", "Kilojoule pro Kilogramm und Kelvin", ["kJ/(kg·K)", "kJ/kg/K"],
          d=("1000", "JkgK"), g="si", c=True),
        U("calgC", "calorie (thermochemical) per gram degree Celsius", "Kalorie (thermochemisch) pro Gramm und Grad",
          ["cal/(g·°C)", "cal/g/°C"], d=("4184", "JkgK"), g="other", c=True, src=NIST),
        U("kcalkgC", "kilocalorie (IT) per kilogram degree Celsius", "Kilokalorie (IT) pro Kilogramm und Grad",
          ["kcal/(kg·°C)", "kcal/kg/°C"], d=("4186.8", "JkgK"), g="other", src=NIST),
        U("BTUlbF", "BTU (IT) per pound degree Fahrenheit", "BTU (IT) pro Pfund und Grad Fahrenheit",
          ["BTU/(lb·°F)", "BTU/lb/°F"], d=("4186.8", "JkgK"), g="us", c=True, src=NIST),
    )
    return c


def thermal_conductivity():
    c = Category("thermalconductivity", "Thermal conductivity", "Wärmeleitfähigkeit")
    c.add(
        U("WmK", "watt per metre kelvin", "Watt pro Meter und Kelvin", ["W/(m·K)", "W/m/K", "W/mK"], g="si", c=True),
        U("mWmK", "milliwatt per metre kelvin", "Milliwatt pro Meter und Kelvin", ["mW/(m·K)", "mW/m/K", "mW/mK"],
          d=("0.001", "WmK"), g="si", c=True),
        U("kcalhmC", "kilocalorie (IT) per hour metre degree Celsius", "Kilokalorie (IT) pro Stunde, Meter und Grad",
          ["kcal/(h·m·°C)"], d=("1.163", "WmK"), g="other", c=True, src=NIST),
        U("calscmC", "calorie (thermochemical) per second centimetre degree Celsius",
          "Kalorie (thermochemisch) pro Sekunde, Zentimeter und Grad", ["cal/(s·cm·°C)"], d=("418.4", "WmK"),
          g="other", src=NIST),
        U("BTUhftF", "BTU (IT) per hour foot degree Fahrenheit", "BTU (IT) pro Stunde, Fuß und Grad Fahrenheit",
          ["BTU/(h·ft·°F)"], d=(BTU / 3600 / FT * F(9, 5), "WmK"), g="us", c=True, src=NIST),
        U("BTUinhft2F", "BTU (IT) inch per hour square foot degree Fahrenheit",
          "BTU (IT) mal Zoll pro Stunde, Quadratfuß und Grad Fahrenheit", ["BTU·in/(h·ft²·°F)"],
          d=("1/12", "BTUhftF"), g="us", src=NIST),
    )
    return c


def surface_tension():
    c = Category("surfacetension", "Surface tension", "Oberflächenspannung")
    c.add(
        U("Nm_", "newton per metre", "Newton pro Meter", ["N/m"], g="si", c=True),
        U("mNm_", "millinewton per metre", "Millinewton pro Meter", ["mN/m"], d=("0.001", "Nm_"), g="si", c=True),
        U("dyncm_", "dyne per centimetre", "Dyn pro Zentimeter", ["dyn/cm"], d=("0.001", "Nm_"), g="cgs", c=True,
          src=NIST),
        U("lbfin_", "pound-force per inch", "Pfund-Kraft pro Zoll", ["lbf/in"], d=(LBF / IN, "Nm_"), g="us", c=True,
          src=NIST),
        U("lbfft_", "pound-force per foot", "Pfund-Kraft pro Fuß", ["lbf/ft"], d=("1/12", "lbfin_"), g="us",
          src=NIST),
    )
    return c


def irradiance():
    c = Category("irradiance", "Irradiance and heat flux", "Bestrahlungsstärke und Wärmestromdichte")
    c.add(
        U("Wm2", "watt per square metre", "Watt pro Quadratmeter", ["W/m²", "W/m2"], g="si", c=True),
        U("kWm2", "kilowatt per square metre", "Kilowatt pro Quadratmeter", ["kW/m²", "kW/m2"], d=("1000", "Wm2"),
          g="si", c=True),
        U("mWcm2", "milliwatt per square centimetre", "Milliwatt pro Quadratzentimeter", ["mW/cm²", "mW/cm2"],
          d=("10", "Wm2"), g="si", c=True),
        U("Wcm2", "watt per square centimetre", "Watt pro Quadratzentimeter", ["W/cm²", "W/cm2"], d=("1000", "mWcm2"),
          g="si"),
        U("ergscm2", "erg per second square centimetre", "Erg pro Sekunde und Quadratzentimeter", ["erg/(s·cm²)"],
          d=("0.001", "Wm2"), g="cgs", src=NIST),
        U("BTUhft2", "BTU (IT) per hour square foot", "BTU (IT) pro Stunde und Quadratfuß", ["BTU/(h·ft²)", "BTU/h/ft2"],
          d=(BTU / 3600 / FT ** 2, "Wm2"), g="us", c=True, src=NIST),
        U("tsi", "solar constant (nominal)", "Solarkonstante (nominal)", ["S☉", "Ssun"], d=("1361", "Wm2"), g="astro",
          src="IAU 2015 resolution B3, nominal total solar irradiance"),
    )
    return c


def electric():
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

    c = Category("voltage", "Electric potential (voltage)", "Elektrische Spannung")
    c.add(U("V", "volt", "Volt", ["V"], g="si", c=True))
    c.prefixed("V", "V", "{p}volt", "{p}volt", ["M", "k", "m", "µ", "n"], common=("k", "m", "µ"))
    c.add(
        U("abV", "abvolt", "Abvolt", ["abV"], d=("0.00000001", "V"), g="cgs", src=NIST),
        U("statV", "statvolt", "Statvolt", ["statV"], d=(C_LIGHT / 10 ** 6, "V"), g="cgs", src=NIST),
    )
    out.append(c)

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
