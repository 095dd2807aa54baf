"""Flows and material properties."""

from fractions import Fraction as F

from model import Category, Unit as U

NIST = "NIST SP 811 (2008), appendix B"
SIB = "SI Brochure, 9th edition"
LB = F("0.45359237")
FT = F("0.3048")
IN = F("0.0254")
GAL = 231 * IN ** 3
GALUK = F("0.00454609")
LBF = LB * F("9.80665")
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
        U("grgal", "grain per gallon (US)", "Grain pro Gallone (US)", ["gr/gal", "gr/gal US"],
          d=(LB / 7000 / GAL, "kgm3"), g="us", src=NIST + ", B.8: grain per gallon (U.S.) = 1.711806E+01 mg/L"),
        U("lbgalUK", "pound per gallon (imperial)", "Pfund pro Gallone (britisch)", ["lb/gal UK"],
          d=(LB / GALUK, "kgm3"), g="imperial", src=NIST),
        U("slugft3", "slug per cubic foot", "Slug pro Kubikfuß", ["slug/ft³", "slug/ft3"],
          d=(F("9.80665") / FT, "lbft3"), g="us", src=NIST),
    )
    return c


def volume_flow():
    c = Category("volumeflow", "Volume flow", "Volumenstrom")
    _volume_flows_metric(c)
    _volume_flows_customary(c)
    return c


def _volume_flows_metric(c):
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
    )


def _volume_flows_customary(c):
    c.add(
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
        U("calITg", "calorie (IT) per gram", "IT-Kalorie pro Gramm", ["cal_IT/g", "calIT/g"], d=("4186.8", "Jkg"),
          g="other", src=NIST + ", B.8: calorie_IT per gram = 4.1868E+03 J/kg"),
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
        U("Win2", "watt per square inch", "Watt pro Quadratzoll", ["W/in²", "W/in2"], d=(1 / IN ** 2, "Wm2"), g="us",
          src=NIST + ", B.8: watt per square inch = 1.550003E+03 W/m²"),
        U("ergscm2", "erg per second square centimetre", "Erg pro Sekunde und Quadratzentimeter", ["erg/(s·cm²)"],
          d=("0.001", "Wm2"), g="cgs", src=NIST),
        U("BTUhft2", "BTU (IT) per hour square foot", "BTU (IT) pro Stunde und Quadratfuß", ["BTU/(h·ft²)", "BTU/h/ft2"],
          d=(BTU / 3600 / FT ** 2, "Wm2"), g="us", c=True, src=NIST),
        U("tsi", "solar constant (nominal)", "Solarkonstante (nominal)", ["S☉", "Ssun"], d=("1361", "Wm2"), g="astro",
          src="IAU 2015 resolution B3, nominal total solar irradiance"),
    )
    return c


def energy_per_area():
    """Energy received or stored per area: solar irradiation over a day or
    a year, the heat density of the langley, the fluence of a beam."""
    c = Category("energyarea", "Energy per area", "Energie pro Fläche")
    c.add(
        U("Jm2", "joule per square metre", "Joule pro Quadratmeter", ["J/m²", "J/m2"], g="si", c=True),
        U("kJm2", "kilojoule per square metre", "Kilojoule pro Quadratmeter", ["kJ/m²", "kJ/m2"], d=("1000", "Jm2"),
          g="si", c=True),
        U("MJm2", "megajoule per square metre", "Megajoule pro Quadratmeter", ["MJ/m²", "MJ/m2"],
          d=("1000", "kJm2"), g="si", c=True),
        U("Jcm2", "joule per square centimetre", "Joule pro Quadratzentimeter", ["J/cm²", "J/cm2"],
          d=("10000", "Jm2"), g="si", c=True),
        U("Whm2", "watt-hour per square metre", "Wattstunde pro Quadratmeter", ["Wh/m²", "Wh/m2"],
          d=("3600", "Jm2"), g="metric", src="1 Wh = 3600 J"),
        U("kWhm2", "kilowatt-hour per square metre", "Kilowattstunde pro Quadratmeter", ["kWh/m²", "kWh/m2"],
          d=("1000", "Whm2"), g="metric", c=True, src="1 kWh = 3.6 MJ (" + NIST + ")"),
        U("langley", "langley", "Langley", ["langley", "cal_th/cm²", "cal/cm²", "cal/cm2"], d=("41840", "Jm2"),
          g="cgs", c=True, src=NIST + ", B.9: langley (cal_th/cm²) = 4.184E+04 J/m²"),
        U("BTUft2", "BTU (IT) per square foot", "BTU (IT) pro Quadratfuß", ["BTU/ft²", "Btu/ft²", "BTU/ft2"],
          d=(BTU / FT ** 2, "Jm2"), g="us", src=NIST + ", B.8: Btu_IT per square foot = 1.135653E+04 J/m²"),
    )
    return c
