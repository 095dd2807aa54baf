"""Time, motion, temperature, pressure, energy, power, force, torque, angles
and frequencies."""

from fractions import Fraction as F

from model import PI, Category, Unit as U

NIST = "NIST SP 811 (2008), appendix B"
SIB = "SI Brochure, 9th edition"
LBF = F("0.45359237") * F("9.80665")  # pound-force in newtons, exact


def time():
    c = Category("time", "Time", "Zeit")
    c.add(U("s", "second", "Sekunde", ["s", "sec"], g="si", c=True))
    c.prefixed("s", "s", "{p}second", "{p}sekunde", ["m", "µ", "n", "p", "f", "a"], common=("m",))
    c.add(
        U("min", "minute", "Minute", ["min", ("Min", "de")], d=("60", "s"), g="metric", c=True,
          src=SIB + ", table 8"),
        U("h", "hour", "Stunde", ["h", "hr", ("Std", "de")], d=("60", "min"), g="metric", c=True,
          src=SIB + ", table 8"),
        U("d", "day", "Tag", ["d", "day"], d=("24", "h"), g="metric", c=True, src=SIB + ", table 8"),
        U("wk", "week", "Woche", ["wk", ("Wo", "de")], d=("7", "d"), g="calendar", c=True, src="7 days"),
        U("fortnight", "fortnight", "Vierzehn Tage", ["fortnight"], d=("14", "d"), g="calendar", src="14 days"),
        U("mo", "month (average Gregorian)", "Monat (gregorianisches Mittel)", ["mo", ("Mon", "de")],
          d=("30.436875", "d"), g="calendar", c=True, src="one twelfth of the Gregorian year of 365.2425 d"),
        U("mo30", "month (30 days)", "Monat (30 Tage)", ["mo30"], d=("30", "d"), g="calendar",
          src="30 days, commercial month"),
        U("quarter", "quarter (average Gregorian)", "Quartal (gregorianisches Mittel)", ["qtr", ("Qu", "de")],
          d=("3", "mo"), g="calendar", src="a quarter of the Gregorian year"),
        U("a", "year (Julian)", "Jahr (julianisch)", ["a_j"], d=("365.25", "d"), g="astro", c=True,
          src="IAU: Julian year of 365.25 d"),
        U("yr", "year (Gregorian)", "Jahr (gregorianisch)", ["yr", "a_g"], d=("365.2425", "d"),
          g="calendar", src="Gregorian calendar: 146097 days in 400 years"),
        U("yrcom", "common year", "Gemeinjahr", ["yr com"], d=("365", "d"), g="calendar", src="365 days"),
        U("yrleap", "leap year", "Schaltjahr", ["yr leap"], d=("366", "d"), g="calendar", src="366 days"),
        U("atrop", "tropical year", "Tropisches Jahr", ["a_t"], d=("365.24219", "d"), g="astro",
          src="mean tropical year, J2000 (IERS conventions)"),
        U("asid", "sidereal year", "Siderisches Jahr", ["a_sid"], d=("365.256363004", "d"), g="astro",
          src="sidereal year, J2000 (IERS conventions)"),
        U("dsid", "sidereal day", "Sterntag", ["d_sid"], d=("86164.0905", "s"), g="astro",
          src="mean sidereal day (IERS conventions)"),
        U("hsid", "sidereal hour", "Sternzeitstunde", ["h_sid"], d=("1/24", "dsid"), g="astro",
          src="1/24 sidereal day; " + NIST + ", B.9: hour (sidereal) = 3.590170E+03 s"),
        U("minsid", "sidereal minute", "Sternzeitminute", ["min_sid"], d=("1/60", "hsid"), g="astro",
          src="1/60 sidereal hour; " + NIST + ", B.9: minute (sidereal) = 5.983617E+01 s"),
        U("ssid", "sidereal second", "Sternzeitsekunde", ["s_sid"], d=("1/60", "minsid"), g="astro",
          src="1/60 sidereal minute; " + NIST + ", B.9: second (sidereal) = 9.972696E-01 s"),
        U("decade", "decade", "Jahrzehnt", ["dec"], d=("10", "yr"), g="calendar", src="10 Gregorian years"),
        U("century", "century", "Jahrhundert", ["cent", ("Jh", "de")], d=("100", "yr"), g="calendar",
          src="100 Gregorian years"),
        U("millennium", "millennium", "Jahrtausend", ["millennium", ("Jt", "de")], d=("1000", "yr"),
          g="calendar", src="1000 Gregorian years"),
        U("msyn", "synodic month", "Synodischer Monat", ["mo syn"], d=("29.530588", "d"), g="astro",
          src="mean synodic month (Meeus, Astronomical Algorithms)"),
        U("cJ", "Julian century", "Julianisches Jahrhundert", ["cy"], d=("36525", "d"), g="astro",
          src="IAU: 36525 days"),
        U("msid", "sidereal month", "Siderischer Monat", ["mo sid"], d=("27.321661", "d"), g="astro",
          src="mean sidereal month (Meeus, Astronomical Algorithms)"),
        U("aanom", "anomalistic year", "Anomalistisches Jahr", ["a_anom"], d=("365.259636", "d"), g="astro",
          src="anomalistic year, J2000 (Meeus, Astronomical Algorithms)"),
        U("shake", "shake", "Shake", ["shake"], d=("1e-8", "s"), g="atomic", src=NIST),
        U("tP", "Planck time", "Planck-Zeit", ["t_P"], d=("5.391247e-44", "s"), g="atomic",
          src="CODATA 2022 (unchanged from 2018)"),
    )
    return c


def speed():
    c = Category("speed", "Speed", "Geschwindigkeit")
    c.add(
        U("mps", "metre per second", "Meter pro Sekunde", ["m/s", "metre/second", "meter/second"], g="si",
          c=True),
        U("kmps", "kilometre per second", "Kilometer pro Sekunde", ["km/s"], d=("1000", "mps"), g="si"),
        U("cmps", "centimetre per second", "Zentimeter pro Sekunde", ["cm/s"], d=("0.01", "mps"), g="si"),
        U("mmps", "millimetre per second", "Millimeter pro Sekunde", ["mm/s"], d=("0.001", "mps"), g="si"),
        U("cmpmin", "centimetre per minute", "Zentimeter pro Minute", ["cm/min"], d=("1/6000", "mps"), g="metric",
          src="minute: SI Brochure, 9th edition, table 8"),
        U("mpmin", "metre per minute", "Meter pro Minute", ["m/min"], d=("1/60", "mps"), g="metric"),
        U("mph_m", "metre per hour", "Meter pro Stunde", ["m/h"], d=("1/3600", "mps"), g="metric"),
        U("mmph", "millimetre per hour", "Millimeter pro Stunde", ["mm/h"], d=("0.001", "mph_m"), g="metric"),
        U("kmpmin", "kilometre per minute", "Kilometer pro Minute", ["km/min"], d=("1000", "mpmin"), g="metric"),
        U("kmph", "kilometre per hour", "Kilometer pro Stunde", ["km/h", "kmh", "kph"], d=("1000", "mph_m"),
          g="metric", c=True),
        U("ftps", "foot per second", "Fuß pro Sekunde", ["ft/s", "fps"], d=("0.3048", "mps"), g="imperial", c=True,
          src=NIST),
        U("ftpmin", "foot per minute", "Fuß pro Minute", ["ft/min", "fpm"], d=("1/60", "ftps"), g="imperial", src=NIST),
        U("inps", "inch per second", "Zoll pro Sekunde", ["in/s", "ips"], d=("1/12", "ftps"), g="imperial", src=NIST),
        U("inpmin", "inch per minute", "Zoll pro Minute", ["in/min", "ipm"], d=("1/60", "inps"), g="imperial",
          src=NIST),
        U("inph", "inch per hour", "Zoll pro Stunde", ["in/h", "in/hr"], d=("1/60", "inpmin"), g="imperial",
          src=NIST + "; 1 h = 60 min (" + SIB + ", table 8)"),
        U("mph", "mile per hour", "Meile pro Stunde", ["mph", "mi/h"], d=("1609.344", "mph_m"), g="imperial",
          c=True, src=NIST),
        U("mipmin", "mile per minute", "Meile pro Minute", ["mi/min"], d=("60", "mph"), g="imperial", src=NIST),
        U("mips", "mile per second", "Meile pro Sekunde", ["mi/s"], d=("60", "mipmin"), g="imperial", src=NIST),
        U("kn", "knot", "Knoten", ["kn", "knot"], d=("1852", "mph_m"), g="nautical", c=True,
          src=SIB + ", table 8 (1 nautical mile per hour)"),
        U("ftph", "foot per hour", "Fuß pro Stunde", ["ft/h"], d=("1/60", "ftpmin"), g="imperial", src=NIST),
        U("knUK", "knot (Admiralty)", "Knoten (britisch)", ["kn UK"], d=("6080", "ftph"), g="nautical",
          src="Admiralty knot: 6080 ft per hour"),
        U("mach", "Mach (ISA, sea level)", "Mach (ISA, Meereshöhe)", ["Mach"], d=("340.294", "mps"),
          g="other", src="speed of sound at sea level in the ISO 2533 standard atmosphere: 340.294 m/s"),
        U("c", "speed of light", "Lichtgeschwindigkeit", ["c₀", "c0"], d=("299792458", "mps"), g="atomic",
          src=SIB + ": c = 299792458 m/s"),
    )
    return c


def acceleration():
    c = Category("acceleration", "Acceleration", "Beschleunigung")
    c.add(
        U("mps2", "metre per second squared", "Meter pro Quadratsekunde", ["m/s²", "m/s2", "m/s^2"], g="si", c=True),
        U("cmps2", "centimetre per second squared", "Zentimeter pro Quadratsekunde", ["cm/s²", "cm/s2"],
          d=("0.01", "mps2"), g="si"),
        U("mmps2", "millimetre per second squared", "Millimeter pro Quadratsekunde", ["mm/s²", "mm/s2"],
          d=("0.001", "mps2"), g="si"),
        U("gn", "standard gravity", "Normfallbeschleunigung", ["g0", "g₀", "gn"], d=("9.80665", "mps2"),
          g="metric", c=True, src="3rd CGPM (1901): g_n = 9.80665 m/s²"),
        U("Gal", "gal (galileo)", "Gal (Galileo)", ["galileo"], d=("0.01", "mps2"), g="cgs", src=NIST),
        U("mGal", "milligal", "Milligal", ["mGal"], d=("0.001", "Gal"), g="cgs", src=NIST),
        U("kmphps", "kilometre per hour per second", "Kilometer pro Stunde und Sekunde", ["km/h/s", "km/(h·s)"],
          d=("1/3.6", "mps2"), g="metric", c=True),
        U("ftps2", "foot per second squared", "Fuß pro Quadratsekunde", ["ft/s²", "ft/s2"], d=("0.3048", "mps2"),
          g="imperial", c=True, src=NIST),
        U("inps2", "inch per second squared", "Zoll pro Quadratsekunde", ["in/s²", "in/s2"], d=("1/12", "ftps2"),
          g="imperial", src=NIST),
        U("mphps", "mile per hour per second", "Meile pro Stunde und Sekunde", ["mph/s", "mi/h/s"],
          d=(F("1609.344") / 3600, "mps2"), g="imperial", c=True, src=NIST),
        U("knps", "knot per second", "Knoten pro Sekunde", ["kn/s"], d=(F(1852, 3600), "mps2"), g="nautical",
          src=SIB + ", table 8"),
    )
    return c


def temperature():
    c = Category("temperature", "Temperature", "Temperatur")
    c.add(
        U("K", "kelvin", "Kelvin", ["K"], g="si", c=True),
        U("mK", "millikelvin", "Millikelvin", ["mK"], d=("0.001", "K"), g="si"),
        U("uK", "microkelvin", "Mikrokelvin", ["µK", "uK"], d=("0.000001", "K"), g="si"),
        U("nK", "nanokelvin", "Nanokelvin", ["nK"], d=("0.000000001", "K"), g="si"),
        U("MK", "megakelvin", "Megakelvin", ["MK"], d=("1000000", "K"), g="si"),
        U("degC", "degree Celsius", "Grad Celsius", ["°C", "degC", "℃", "C"], d=("1", "K"), off="273.15",
          g="si", c=True, src=SIB + ": t/°C = T/K − 273.15"),
        U("degF", "degree Fahrenheit", "Grad Fahrenheit", ["°F", "degF", "℉", "F"], d=("5/9", "K"), off="459.67",
          g="us", c=True, src=NIST + ", B.9: T/K = (t/°F + 459.67)/1.8"),
        U("degR", "degree Rankine", "Grad Rankine", ["°R", "degR", "°Ra"], d=("5/9", "K"), g="us", c=True,
          src=NIST + ", B.9: T/K = (T/°R)/1.8"),
        U("degRe", "degree Réaumur", "Grad Réaumur", ["°Ré", "°Re", "degRe"], d=("5/4", "K"), off="218.52",
          g="other", src="0 °Ré = 0 °C, 80 °Ré = 100 °C"),
        U("degRo", "degree Rømer", "Grad Rømer", ["°Rø", "degRo"], d=("40/21", "K"), off="135.90375",
          g="other", src="7.5 °Rø = 0 °C, 60 °Rø = 100 °C"),
        U("degDe", "degree Delisle", "Grad Delisle", ["°De", "degDe"], d=(F(-2, 3), "K"), off="-559.725",
          g="other", src="0 °De = 100 °C, 150 °De = 0 °C (the scale runs downwards)"),
        U("degN", "degree Newton", "Grad Newton", ["°N", "degN"], d=("100/33", "K"), off="90.1395",
          g="other", src="0 °N = 0 °C, 33 °N = 100 °C"),
    )
    return c


def temperature_difference():
    """Differences and intervals of temperature: scale steps without the
    scales' zero points, so that a rise of 9 °F reads as 5 K."""
    c = Category("tempdiff", "Temperature difference", "Temperaturdifferenz")
    c.add(
        U("dK", "kelvin (difference)", "Kelvin (Differenz)", ["ΔK", "delta K"], g="si", c=True),
        U("dC", "degree Celsius (difference)", "Grad Celsius (Differenz)",
          ["Δ°C", "delta °C", "delta degC", "ΔdegC", "C°", "delta_degC"], d=("1", "dK"), g="si", c=True,
          src=SIB + ", section 2.3.1: a difference of 1 °C is 1 K"),
        U("dF", "degree Fahrenheit (difference)", "Grad Fahrenheit (Differenz)",
          ["Δ°F", "delta °F", "delta degF", "ΔdegF", "F°", "delta_degF"], d=("5/9", "dK"), g="us", c=True,
          src=NIST + ", B.9: a difference of 1 °F is 5/9 K"),
        U("dR", "degree Rankine (difference)", "Grad Rankine (Differenz)",
          ["Δ°R", "delta °R", "delta degR", "ΔdegR", "delta_degR"], d=("5/9", "dK"), g="us", c=True,
          src=NIST + ", B.9: a difference of 1 °R is 5/9 K"),
        U("dRe", "degree Réaumur (difference)", "Grad Réaumur (Differenz)", ["Δ°Ré", "delta °Ré", "Δ°Re"],
          d=("5/4", "dK"), g="other", src="80 °Ré span 100 K"),
        U("dmK", "millikelvin (difference)", "Millikelvin (Differenz)", ["ΔmK", "delta mK"], d=("0.001", "dK"),
          g="si"),
    )
    return c


def pressure():
    c = Category("pressure", "Pressure", "Druck")
    c.add(U("Pa", "pascal", "Pascal", ["Pa", "N/m²", "N/m2"], g="si", c=True))
    c.prefixed("Pa", "Pa", "{p}pascal", "{p}pascal", ["G", "M", "k", "h", "m", "µ"], common=("h", "k", "M"),
               abbrs=lambda p: [p + "Pa"] + (["N/mm²", "N/mm2"] if p == "M" else []))
    c.add(
        U("bar", "bar", "Bar", ["bar"], d=("100000", "Pa"), g="metric", c=True, src=SIB + ", 8th edition, table 8"),
        U("kbar", "kilobar", "Kilobar", ["kbar"], d=("1000", "bar"), g="metric"),
        U("mbar", "millibar", "Millibar", ["mbar"], d=("0.001", "bar"), g="metric"),
        U("ubar", "microbar", "Mikrobar", ["µbar", "ubar"], d=("0.000001", "bar"), g="metric"),
        U("atm", "standard atmosphere", "Physikalische Atmosphäre", ["atm"], d=("101325", "Pa"), g="metric", c=True,
          src="10th CGPM (1954): 1 atm = 101325 Pa"),
        U("at", "technical atmosphere", "Technische Atmosphäre", ["at", "kgf/cm²", "kgf/cm2", "kp/cm²", "kp/cm2"],
          d=("98066.5", "Pa"), g="technical", src=NIST),
        U("kgfmm2", "kilogram-force per square millimetre", "Kilopond pro Quadratmillimeter",
          ["kgf/mm²", "kgf/mm2", "kp/mm²"], d=("100", "at"), g="technical", src=NIST),
        U("kgfm2", "kilogram-force per square metre", "Kilopond pro Quadratmeter", ["kgf/m²", "kgf/m2", "kp/m²"],
          d=("9.80665", "Pa"), g="technical", src=NIST),
        U("Torr", "torr", "Torr", ["Torr"], d=("1/760", "atm"), g="other", src=NIST + ": 1 Torr = 101325/760 Pa"),
        U("mTorr", "millitorr", "Millitorr", ["mTorr"], d=("0.001", "Torr"), g="other"),
        U("mmHg", "millimetre of mercury", "Millimeter Quecksilbersäule", ["mmHg", "mm Hg"],
          d=("133.322387415", "Pa"), g="other", src=NIST + " (conventional)"),
        U("cmHg", "centimetre of mercury", "Zentimeter Quecksilbersäule", ["cmHg", "cm Hg"], d=("10", "mmHg"),
          g="other", src=NIST + " (conventional)"),
        U("inHg", "inch of mercury", "Zoll Quecksilbersäule", ["inHg", "in Hg"], d=("25.4", "mmHg"), g="us",
          src=NIST + " (conventional, 3386.389 Pa)"),
        U("ftHg", "foot of mercury", "Fuß Quecksilbersäule", ["ftHg", "ft Hg"], d=("12", "inHg"), g="us",
          src=NIST + ", B.9: foot of mercury, conventional = 4.063666E+04 Pa"),
        U("inHg60", "inch of mercury (60 °F)", "Zoll Quecksilbersäule (60 °F)", ["inHg (60 °F)"],
          d=("3376.85", "Pa"), g="us", src=NIST + ", B.9: inch of mercury (60 °F) = 3.37685E+03 Pa"),
        U("mmH2O", "millimetre of water", "Millimeter Wassersäule", ["mmH2O", "mmH₂O", ("mmWS", "de")],
          d=("9.80665", "Pa"), g="other", src=NIST + " (conventional)"),
        U("cmH2O", "centimetre of water", "Zentimeter Wassersäule", ["cmH2O", "cmH₂O", ("cmWS", "de")],
          d=("10", "mmH2O"), g="other", src=NIST + " (conventional)"),
        U("mH2O", "metre of water", "Meter Wassersäule", ["mH2O", "mH₂O", ("mWS", "de")], d=("1000", "mmH2O"),
          g="other", src=NIST + " (conventional)"),
        U("inH2O", "inch of water", "Zoll Wassersäule", ["inH2O", "inH₂O", "in wc"], d=("25.4", "mmH2O"), g="us",
          src=NIST + " (conventional, 249.0889 Pa)"),
        U("ftH2O", "foot of water", "Fuß Wassersäule", ["ftH2O", "ftH₂O"], d=("12", "inH2O"), g="us",
          src=NIST + " (conventional, 2989.067 Pa)"),
        U("psi", "pound-force per square inch", "Pfund-Kraft pro Quadratzoll", ["psi", "lbf/in²", "lbf/in2"],
          d=(LBF / F("0.0254") ** 2, "Pa"), g="us", c=True, src=NIST),
        U("ksi", "kip per square inch", "Kip pro Quadratzoll", ["ksi"], d=("1000", "psi"), g="us", src=NIST),
        U("tsi", "long ton-force per square inch", "Long-Ton-Kraft pro Quadratzoll", ["tsi", "tonf/in² UK"],
          d=("2240", "psi"), g="imperial", src=NIST),
        U("psf", "pound-force per square foot", "Pfund-Kraft pro Quadratfuß", ["psf", "lbf/ft²", "lbf/ft2"],
          d=("1/144", "psi"), g="us", src=NIST),
        U("Ba", "barye (dyne per square centimetre)", "Barye (Dyn pro Quadratzentimeter)",
          ["Ba", "dyn/cm²", "dyn/cm2"], d=("0.1", "Pa"), g="cgs", src=NIST),
        U("pz", "pièze", "Pièze", ["pz"], d=("1000", "Pa"), g="other", src="metre-tonne-second system: 1 pz = 1 kPa"),
    )
    return c


def energy():
    c = Category("energy", "Energy", "Energie")
    c.add(U("J", "joule", "Joule", ["J", "Ws", "W·s"], g="si", c=True))
    c.prefixed("J", "J", "{p}joule", "{p}joule", ["T", "G", "M", "k", "m", "µ", "n"], common=("k", "M"))
    cal = F("4.184")
    btu_it = F("1055.05585262")
    _energies_thermal_and_atomic(c, btu_it, cal)
    _energies_mechanical_and_bulk(c)
    return c


def _energies_thermal_and_atomic(c, btu_it, cal):
    c.add(
        U("Wh", "watt-hour", "Wattstunde", ["Wh", "W·h"], d=("3600", "J"), g="metric", src="3600 J"),
        U("Wmin", "watt-minute", "Wattminute", ["Wmin", "W·min", "W min"], d=("60", "J"), g="metric",
          src=SIB + ", table 8: 1 min = 60 s, so 1 W min = 60 J"),
        U("mWh", "milliwatt-hour", "Milliwattstunde", ["mWh", "mW·h"], d=("0.001", "Wh"), g="metric"),
        U("kWh", "kilowatt-hour", "Kilowattstunde", ["kWh", "kW·h"], d=("1000", "Wh"), g="metric", c=True,
          src=NIST + ": 3.6 MJ"),
        U("MWh", "megawatt-hour", "Megawattstunde", ["MWh"], d=("1000", "kWh"), g="metric"),
        U("GWh", "gigawatt-hour", "Gigawattstunde", ["GWh"], d=("1000", "MWh"), g="metric"),
        U("TWh", "terawatt-hour", "Terawattstunde", ["TWh"], d=("1000", "GWh"), g="metric"),
        U("cal", "calorie (thermochemical)", "Kalorie (thermochemisch)", ["cal", "cal_th"], d=(cal, "J"),
          g="other", c=True, src=NIST + ": 4.184 J"),
        U("kcal", "kilocalorie (thermochemical, food)", "Kilokalorie (thermochemisch, Nährwert)", ["kcal"],
          d=("1000", "cal"), g="other", c=True, src=NIST + "; EU regulation 1169/2011, annex XIV (4.184 kJ)"),
        U("Cal", "food calorie", "Kalorie (Nährwert)", ["Cal"], d=("1", "kcal"), g="other",
          src="nutrition labelling: 1 Cal = 1 kcal = 4.184 kJ (EU regulation 1169/2011, annex XIV)"),
        U("cal15", "calorie (15 °C)", "Kalorie (15 °C)", ["cal15", "cal_15"], d=("4.1858", "J"), g="other",
          src=NIST + ": 4.18580 J"),
        U("calIT", "calorie (International Table)", "IT-Kalorie", ["cal IT", "cal_IT"],
          d=("4.1868", "J"), g="other", src=NIST + ": 4.1868 J"),
        U("kcalIT", "kilocalorie (International Table)", "IT-Kilokalorie", ["kcal IT", "kcal_IT"],
          d=("1000", "calIT"), g="other", src=NIST),
        U("eV", "electronvolt", "Elektronvolt", ["eV"], d=("1.602176634e-19", "J"), g="atomic",
          src=SIB + ", table 8: 1 eV = 1.602176634e-19 J"),
        U("meV", "millielectronvolt", "Millielektronvolt", ["meV"], d=("0.001", "eV"), g="atomic"),
        U("keV", "kiloelectronvolt", "Kiloelektronvolt", ["keV"], d=("1000", "eV"), g="atomic"),
        U("MeV", "megaelectronvolt", "Megaelektronvolt", ["MeV"], d=("1000000", "eV"), g="atomic"),
        U("GeV", "gigaelectronvolt", "Gigaelektronvolt", ["GeV"], d=("1000000000", "eV"), g="atomic"),
        U("TeV", "teraelectronvolt", "Teraelektronvolt", ["TeV"], d=("1000000000000", "eV"), g="atomic"),
        U("foe", "foe (bethe)", "Foe (Bethe)", ["foe"], d=("1e44", "J"), g="astro", src="10^51 erg, supernova energy"),
        U("Eh", "hartree", "Hartree", ["Eh", "E_h"], d=("4.3597447222060e-18", "J"), g="atomic", src="CODATA 2022"),
        U("Ry", "rydberg", "Rydberg", ["Ry"], d=("1/2", "Eh"), g="atomic",
          src="half a hartree: R∞hc = E_h/2 (CODATA 2022)"),
        U("erg", "erg", "Erg", ["erg"], d=("1e-7", "J"), g="cgs", src=NIST),
        U("thermie", "thermie", "Thermie", ["thermie"], d=("4185500", "J"), g="other",
          src="10^6 calories (15 °C) of 4.1855 J (CIPM 1950); Council Directive 71/354/EEC, annex, "
              "chapter III: 1 th = 4.1855 × 10^6 J"),
        U("BTU", "British thermal unit (IT)", "British Thermal Unit (IT)", ["BTU", "Btu", "BTU_IT"], d=(btu_it, "J"),
          g="us", c=True, src=NIST + ": 1055.05585262 J"),
        U("BTUth", "British thermal unit (thermochemical)", "British Thermal Unit (thermochemisch)",
          ["BTU th", "Btu_th"], d=(cal * F("453.59237") * F(5, 9), "J"), g="us",
          src=NIST + ": 1 Btu_th = 4.184 J × 453.59237 × 5/9"),
        U("MMBTU", "million BTU", "Million BTU", ["MMBTU", "MMBtu"], d=("1000000", "BTU"), g="us", src=NIST),
        U("therm", "therm (EC)", "Therm (EG)", ["thm", "therm"], d=("105506000", "J"), g="us",
          src=NIST + ": therm (EC) = 1.05506E+08 J"),
        U("thermUS", "therm (US)", "Therm (US)", ["thm US", "US therm", "therm US"], d=("105480400", "J"), g="us",
          src=NIST + ": therm (U.S.) = 1.054804E+08 J"),
    )


def _energies_mechanical_and_bulk(c):
    c.add(
        U("quad", "quad", "Quad", ["quad"], d=("1000000000000000", "BTU"), g="us", src="10^15 BTU (IT)"),
        U("ftlbf", "foot-pound-force", "Fuß-Pfund-Kraft", ["ft·lbf", "ft lbf", "ft-lbf", "ftlbf"],
          d=(F("0.3048") * LBF, "J"), g="us", src=NIST),
        U("ftpdl", "foot-poundal", "Fuß-Poundal", ["ft·pdl", "ft pdl"], d=(F("0.3048") ** 2 * F("0.45359237"), "J"),
          g="imperial", src=NIST + ", B.8: foot poundal = 4.214011E-02 J (1 lb·ft²/s²)"),
        U("inlbf", "inch-pound-force", "Zoll-Pfund-Kraft", ["in·lbf", "in lbf", "inlbf"], d=("1/12", "ftlbf"),
          g="us", src=NIST),
        U("hph", "horsepower-hour", "hp-Stunde", ["hp·h", "hph"], d=("1980000", "ftlbf"), g="us",
          src=NIST + ": 550 ft·lbf/s for one hour"),
        U("PSh", "metric horsepower-hour", "Pferdestärkenstunde", ["PSh", "PS·h"], d=(F("735.49875") * 3600, "J"),
          g="technical", src="735.49875 W for one hour"),
        U("latm", "litre-atmosphere", "Literatmosphäre", ["l·atm", "l atm"], d=("101.325", "J"), g="other",
          src="1 l times 101325 Pa"),
        U("tTNT", "ton of TNT", "Tonne TNT", ["t TNT", "tTNT"], d=("1000000000", "cal"), g="energyind",
          src=NIST + ": 4.184E+09 J"),
        U("ktTNT", "kiloton of TNT", "Kilotonne TNT", ["kt TNT"], d=("1000", "tTNT"), g="energyind", src=NIST),
        U("MtTNT", "megaton of TNT", "Megatonne TNT", ["Mt TNT"], d=("1000000", "tTNT"), g="energyind", src=NIST),
        U("toe", "tonne of oil equivalent", "Tonne Öläquivalent", ["toe", ("t RÖE", "de")], d=("41868000000", "J"),
          g="energyind", src="IEA/OECD: 1 toe = 10^7 kcal (IT) = 41.868 GJ"),
        U("tce", "tonne of coal equivalent", "Tonne Steinkohleeinheit", ["tce", ("t SKE", "de")],
          d=("29307600000", "J"), g="energyind", src="7 × 10^6 kcal (IT) = 29.3076 GJ"),
    )


def power():
    c = Category("power", "Power", "Leistung")
    c.add(U("W", "watt", "Watt", ["W", "J/s", "joule / second", "joule/second"], g="si", c=True))
    c.prefixed("W", "W", "{p}watt", "{p}watt", ["T", "G", "M", "k", "m", "µ", "n"], common=("k", "M", "m"))
    c.add(
        U("ftlbfps", "foot-pound-force per second", "Fuß-Pfund-Kraft pro Sekunde", ["ft·lbf/s", "ft lbf/s"],
          d=(F("0.3048") * LBF, "W"), g="us", src=NIST),
        U("ftlbfpmin", "foot-pound-force per minute", "Fuß-Pfund-Kraft pro Minute", ["ft·lbf/min", "ft lbf/min"],
          d=("1/60", "ftlbfps"), g="us", src=NIST),
        U("hp", "horsepower (mechanical)", "Horsepower (mechanisch)", ["hp", "bhp"], d=("550", "ftlbfps"), g="us",
          c=True, src=NIST + ": 550 ft·lbf/s"),
        U("PS", "metric horsepower", "Pferdestärke", ["PS", "hp(M)", "CV"], d=("735.49875", "W"), g="technical",
          c=True, src=NIST + ": 735.4988 W (75 kgf·m/s)"),
        U("hpE", "horsepower (electric)", "Horsepower (elektrisch)", ["hp(E)"], d=("746", "W"), g="us", src=NIST),
        U("hpW", "horsepower (water)", "Horsepower (Wasser)", ["hp(W)"], d=("746.043", "W"), g="us",
          src=NIST + ", B.9: horsepower (water) = 7.46043E+02 W"),
        U("hpS", "horsepower (boiler)", "Horsepower (Kessel)", ["hp(S)"], d=("9809.5", "W"), g="us",
          src=NIST + ": 9.80950E+03 W"),
        U("BTUph", "BTU (IT) per hour", "BTU (IT) pro Stunde", ["BTU/h", "Btu/h", "BTUh"],
          d=(F("1055.05585262") / 3600, "W"), g="us", c=True, src=NIST),
        U("BTUps", "BTU (IT) per second", "BTU (IT) pro Sekunde", ["BTU/s", "Btu/s"], d=("3600", "BTUph"), g="us",
          src=NIST),
        U("BTUpmin", "BTU (IT) per minute", "BTU (IT) pro Minute", ["BTU/min", "Btu/min"], d=("60", "BTUph"),
          g="us", src=NIST),
        U("TR", "ton of refrigeration", "Kältetonne", ["TR", "RT", "tonrefrigeration"], d=("12000", "BTUph"), g="us",
          src=NIST + ": 12000 Btu (IT)/h"),
        U("kcalph", "kilocalorie (IT) per hour", "Kilokalorie (IT) pro Stunde", ["kcal/h"],
          d=(F("4186.8") / 3600, "W"), g="other", src=NIST),
        U("calps", "calorie (thermochemical) per second", "Kalorie (thermochemisch) pro Sekunde", ["cal/s"],
          d=("4.184", "W"), g="other", src=NIST),
        U("ergps", "erg per second", "Erg pro Sekunde", ["erg/s"], d=("1e-7", "W"), g="cgs", src=NIST),
        U("kpmps", "kilopond-metre per second", "Kilopondmeter pro Sekunde", ["kpm/s", "kgf·m/s"],
          d=("9.80665", "W"), g="technical", src=NIST),
        U("Lsun", "solar luminosity (nominal)", "Sonnenleuchtkraft (nominal)", ["L☉", "Lsun"], d=("3.828e26", "W"),
          g="astro", src="IAU 2015 resolution B3, nominal solar luminosity"),
    )
    return c


def force():
    c = Category("force", "Force", "Kraft")
    c.add(U("N", "newton", "Newton", ["N"], g="si", c=True))
    c.prefixed("N", "N", "{p}newton", "{p}newton", ["M", "k", "da", "m", "µ"], common=("k",))
    c.add(
        U("dyn", "dyne", "Dyn", ["dyn"], d=("0.00001", "N"), g="cgs", src=NIST),
        U("kgf", "kilogram-force (kilopond)", "Kilopond", ["kgf", "kp"], d=("9.80665", "N"), g="technical", c=True,
          src=NIST),
        U("gf", "gram-force (pond)", "Pond", ["gf"], d=("0.001", "kgf"), g="technical", src=NIST),
        U("tf", "tonne-force", "Megapond", ["tf", "Mp"], d=("1000", "kgf"), g="technical", src=NIST),
        U("lbf", "pound-force", "Pfund-Kraft", ["lbf"], d=(LBF, "N"), g="us", c=True, src=NIST),
        U("ozf", "ounce-force", "Unzen-Kraft", ["ozf"], d=("1/16", "lbf"), g="us", src=NIST),
        U("kipf", "kip (kilopound-force)", "Kip (Kilopfund-Kraft)", ["kip", "klbf"], d=("1000", "lbf"), g="us",
          src=NIST),
        U("tonfUS", "ton-force (short)", "Short-Ton-Kraft", ["tonf", "tonf US"], d=("2000", "lbf"), g="us",
          src=NIST),
        U("tonfUK", "ton-force (long)", "Long-Ton-Kraft", ["tonf UK"], d=("2240", "lbf"), g="imperial", src=NIST),
        U("pdl", "poundal", "Poundal", ["pdl"], d=(F("0.45359237") * F("0.3048"), "N"), g="imperial",
          src=NIST + ": 1 lb·ft/s²"),
        U("sn", "sthène", "Sthen", ["sn"], d=("1000", "N"), g="other", src="metre-tonne-second system: 1 sn = 1 kN"),
    )
    return c


def torque():
    c = Category("torque", "Torque", "Drehmoment")
    c.add(
        U("Nm", "newton-metre", "Newtonmeter", ["N·m", "N m", "Nm"], g="si", c=True),
        U("kNm", "kilonewton-metre", "Kilonewtonmeter", ["kN·m", "kNm"], d=("1000", "Nm"), g="si"),
        U("mNm", "millinewton-metre", "Millinewtonmeter", ["mN·m", "mNm"], d=("0.001", "Nm"), g="si"),
        U("Ncm", "newton-centimetre", "Newtonzentimeter", ["N·cm", "Ncm"], d=("0.01", "Nm"), g="si", c=True),
        U("dyncm", "dyne-centimetre", "Dyn-Zentimeter", ["dyn·cm", "dyn cm"], d=("0.0000001", "Nm"), g="cgs", src=NIST),
        U("kgfm", "kilogram-force metre", "Kilopondmeter", ["kgf·m", "kp·m", "kpm"], d=("9.80665", "Nm"),
          g="technical", c=True, src=NIST),
        U("kgfcm", "kilogram-force centimetre", "Kilopondzentimeter", ["kgf·cm", "kp·cm", "kpcm"],
          d=("0.01", "kgfm"), g="technical", src=NIST),
        U("lbfft", "pound-force foot", "Pfund-Kraft-Fuß", ["lbf·ft", "lbf ft", "lb·ft", "lb ft", "lbft"],
          d=(F("0.3048") * LBF, "Nm"), g="us", c=True, src=NIST),
        U("lbfin", "pound-force inch", "Pfund-Kraft-Zoll", ["lbf·in", "lbf in", "lb·in", "lbin"],
          d=("1/12", "lbfft"), g="us", c=True, src=NIST),
        U("ozfin", "ounce-force inch", "Unzen-Kraft-Zoll", ["ozf·in", "ozf in", "oz·in", "oz in"],
          d=("1/16", "lbfin"), g="us", src=NIST),
    )
    return c


def angle():
    deg = PI / 180
    c = Category("angle", "Angle", "Winkel")
    c.add(
        U("rad", "radian", "Radiant", ["rad"], g="si", c=True),
        U("mrad", "milliradian", "Milliradiant", ["mrad"], d=("0.001", "rad"), g="si"),
        U("urad", "microradian", "Mikroradiant", ["µrad", "urad"], d=("0.000001", "rad"), g="si"),
        U("deg", "degree", "Grad", ["°", "deg"], d=(deg, "rad"), g="metric", c=True, src=SIB + ", table 8: π/180 rad"),
        U("arcmin", "minute of arc", "Winkelminute", ["'", "′", "arcmin"], d=("1/60", "deg"), g="metric", c=True,
          src=SIB + ", table 8"),
        U("arcsec", "second of arc", "Winkelsekunde", ['"', "″", "arcsec"], d=("1/60", "arcmin"), g="metric", c=True,
          src=SIB + ", table 8"),
        U("mas", "milliarcsecond", "Millibogensekunde", ["mas"], d=("0.001", "arcsec"), g="astro"),
        U("uas", "microarcsecond", "Mikrobogensekunde", ["µas", "uas"], d=("0.000001", "arcsec"), g="astro"),
        U("gon", "gon (gradian)", "Gon (Neugrad)", ["gon", "grad"], d=("0.9", "deg"), g="metric", c=True,
          src="ISO 80000-3: 1 gon = π/200 rad; \"grad\" as in pint's default registry"),
        U("cgon", "centigon", "Zentigon", ["cgon"], d=("0.01", "gon"), g="metric", src="one hundredth gon"),
        U("rev", "revolution (turn)", "Umdrehung (Vollwinkel)", ["rev", "turn"], d=("360", "deg"),
          g="metric", c=True, src="360°"),
        U("quadrant", "right angle", "Rechter Winkel", ["∟", "quadrant"], d=("90", "deg"), g="metric", src="90°"),
        U("mil", "mil (NATO)", "Strich (NATO)", ["mil NATO"], d=("1/6400", "rev"), g="other",
          src="NATO mil: 6400 mils to the circle"),
        U("milWP", "mil (Warsaw Pact)", "Strich (Warschauer Pakt)", ["mil WP"], d=("1/6000", "rev"), g="other",
          src="6000 mils to the circle"),
        U("streck", "streck (Swedish)", "Streck (schwedisch)", ["streck"], d=("1/6300", "rev"), g="other",
          src="6300 streck to the circle"),
        U("point", "point (compass)", "Strich (Kompass)", ["point"], d=("1/32", "rev"), g="nautical",
          src="32 points to the compass"),
        U("hourangle", "hour angle", "Stundenwinkel", ["h ang"], d=("15", "deg"), g="astro", src="24 h to the circle"),
    )
    return c


def solid_angle():
    deg = PI / 180
    c = Category("solidangle", "Solid angle", "Raumwinkel")
    c.add(
        U("sr", "steradian", "Steradiant", ["sr"], g="si", c=True),
        U("msr", "millisteradian", "Millisteradiant", ["msr"], d=("0.001", "sr"), g="si", c=True),
        U("usr", "microsteradian", "Mikrosteradiant", ["µsr", "usr"], d=("0.000001", "sr"), g="si"),
        U("deg2", "square degree", "Quadratgrad", ["deg²", "deg2", "°²", "sq deg"], d=(deg ** 2, "sr"), g="astro",
          c=True, src="(π/180)² sr"),
        U("arcmin2", "square arcminute", "Quadratbogenminute", ["arcmin²", "arcmin2"], d=("1/3600", "deg2"),
          g="astro"),
        U("arcsec2", "square arcsecond", "Quadratbogensekunde", ["arcsec²", "arcsec2"], d=("1/3600", "arcmin2"),
          g="astro"),
        U("hemisphere", "hemisphere", "Halbkugel", ["hemisphere"], d=(2 * PI, "sr"), g="other", src="2π sr"),
        U("spat", "spat (full sphere)", "Vollkugel (Spat)", ["sp", "spat"], d=("2", "hemisphere"), g="other",
          c=True, src="4π sr"),
    )
    return c


def frequency():
    c = Category("frequency", "Frequency", "Frequenz")
    c.add(U("Hz", "hertz", "Hertz", ["Hz", "cps"], g="si", c=True))
    c.prefixed("Hz", "Hz", "{p}hertz", "{p}hertz", ["P", "T", "G", "M", "k", "m", "µ", "n"],
               common=("k", "M", "G"))
    c.add(
        U("cpm", "cycle per minute", "Schwingung pro Minute", ["cpm", "bpm"], d=("1/60", "Hz"), g="other",
          c=True, src="1/60 Hz"),
        U("cph", "cycle per hour", "Schwingung pro Stunde", ["cph"], d=("1/60", "cpm"), g="other",
          src="1/3600 Hz"),
        U("cpd", "cycle per day", "Schwingung pro Tag", ["cpd"], d=("1/24", "cph"), g="other",
          src="1/86400 Hz"),
        U("fresnel", "fresnel", "Fresnel", ["fresnel"], d=("1000000000000", "Hz"), g="other", src="1 THz"),
    )
    return c


def rotation():
    c = Category("rotation", "Rotational speed", "Drehzahl")
    c.add(
        U("rps", "revolution per second", "Umdrehung pro Sekunde", ["r/s", "rps", "rev/s", ("U/s", "de")], g="si",
          c=True),
        U("rpm", "revolution per minute", "Umdrehung pro Minute", ["rpm", "r/min", "rev/min", ("U/min", "de")],
          d=("1/60", "rps"), g="metric", c=True, src="1/60 r/s"),
        U("rph", "revolution per hour", "Umdrehung pro Stunde", ["rph", "r/h", "rev/h", ("U/h", "de")],
          d=("1/60", "rpm"), g="metric", src="1/3600 r/s"),
        U("radps", "radian per second", "Radiant pro Sekunde", ["rad/s"], d=(1 / (2 * PI), "rps"), g="si", c=True,
          src="2π rad per revolution"),
        U("radpmin", "radian per minute", "Radiant pro Minute", ["rad/min"], d=("1/60", "radps"), g="si"),
        U("degps", "degree per second", "Grad pro Sekunde", ["°/s", "deg/s"], d=("1/360", "rps"), g="metric",
          c=True, src="360° per revolution"),
        U("degpmin", "degree per minute", "Grad pro Minute", ["°/min", "deg/min"], d=("1/60", "degps"), g="metric"),
        U("degph", "degree per hour", "Grad pro Stunde", ["°/h", "deg/h"], d=("1/60", "degpmin"), g="metric"),
    )
    return c
