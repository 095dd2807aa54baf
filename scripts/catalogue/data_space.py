"""Length, area, volume and mass."""

from fractions import Fraction as F

from model import PI, Category, Unit as U

ALL = [p[0] for p in __import__("model").SI_PREFIXES]

NIST = "NIST SP 811 (2008), appendix B"
YP = "international yard and pound of 1959 (NIST SP 811, B.8)"
HB44 = "NIST Handbook 44 (2024), appendix C"
UKWM = "UK Weights and Measures Act 1985, schedule 1"
PRUSSIA = "Prussian Maß- und Gewichtsordnung of 16 May 1816: 1 Fuß = 139.13 Paris lines = 0.313853 m"
ROMAN = "no legal value survives; conventional modern estimate pes = 0.296 m"

# Prussian foot, Roman foot and libra as used below.
PR_FOOT = F("0.313853")


def length():
    c = Category("length", "Length", "Länge")
    c.add(U("m", "metre", "Meter", ["m"], g="si", c=True))
    c.prefixed("m", "m", "{p}metre", "{p}meter",
               [p for p in ALL if p not in ("Q", "R", "Y", "Z", "P", "r", "q")], common=("k", "c", "m"))
    _lengths_customary_and_astronomical(c)
    _lengths_atomic_and_historical(c)
    _lengths_ancient_and_other(c)
    # Typographic measures: lengths, kept here so that a size in points
    # converts straight into millimetres and inches.
    _lengths_typographic(c)
    return c


def _lengths_customary_and_astronomical(c):
    c.add(
        U("angstrom", "ångström", "Ångström", ["Å", "angstrom"], d=("0.1", "nm"), g="metric",
          src="SI Brochure, 9th edition, section 4 (1 Å = 0.1 nm)"),
        U("micron", "micron", "Mikron", ["micron"], d=("1", "um"), g="metric",
          src="former name of the micrometre (SI Brochure, 9th edition)"),
        U("in", "inch", "Zoll", ["in", ("Zoll", "de")], d=("0.0254", "m"), g="imperial",
          c=True, src=YP),
        U("ft", "foot", "Fuß", ["ft"], d=("12", "in"), g="imperial", c=True, src=YP),
        U("yd", "yard", "Yard", ["yd"], d=("3", "ft"), g="imperial", c=True, src=YP),
        U("mi", "mile", "Meile", ["mi"], d=("1760", "yd"), g="imperial", c=True, src=YP),
        U("thou", "thou (mil)", "Thou (Mil)", ["thou", "mil"], d=("0.001", "in"), g="imperial", src=NIST),
        U("uin", "microinch", "Mikrozoll", ["µin", "uin"], d=("0.000001", "in"), g="imperial", src=NIST),
        U("barleycorn", "barleycorn", "Gerstenkorn", ["barleycorn"], d=("1/3", "in"), g="imperial",
          src="British Weights and Measures Act 1824 (3 barleycorns = 1 inch)"),
        U("hand", "hand", "Hand", ["hh"], d=("4", "in"), g="imperial", src=HB44),
        U("span", "span", "Spanne", ["span"], d=("9", "in"), g="imperial", src="9 in, traditional English measure"),
        U("link", "link (Gunter's)", "Link (Gunter)", ["li"], d=("0.66", "ft"), g="imperial", src=HB44),
        U("rod", "rod (pole, perch)", "Rute (englisch)", ["rd"], d=("16.5", "ft"), g="imperial", src=HB44),
        U("chain", "chain (Gunter's)", "Kette (Gunter)", ["ch"], d=("66", "ft"), g="imperial", src=HB44),
        U("furlong", "furlong", "Furlong", ["fur"], d=("660", "ft"), g="imperial", src=HB44),
        U("league", "league", "League", ["lea"], d=("3", "mi"), g="imperial", src=HB44),
        U("ell", "ell (English)", "Elle (englisch)", ["ell"], d=("45", "in"), g="imperial",
          src="45 in, English cloth ell"),
        U("rackunit", "rack unit", "Höheneinheit (Rack)", ["RU", ("HE", "de")], d=("1.75", "in"),
          g="imperial", src="EIA-310-E: 1 U = 1.75 in"),
        U("ftUS", "foot (US survey)", "Fuß (US-Vermessung)", ["ft US", "ftUS", "ft-us"], d=(F(1200, 3937), "m"),
          g="survey", src="US survey foot, 1200/3937 m (" + NIST + ", B.8)"),
        U("linkUS", "link (US survey)", "Link (US-Vermessung)", ["li US"], d=("0.66", "ftUS"), g="survey", src=HB44),
        U("rodUS", "rod (US survey)", "Rute (US-Vermessung)", ["rd US"], d=("16.5", "ftUS"), g="survey", src=HB44),
        U("chainUS", "chain (US survey)", "Kette (US-Vermessung)", ["ch US"], d=("66", "ftUS"), g="survey", src=HB44),
        U("miUS", "mile (US survey)", "Meile (US-Vermessung)", ["mi US"], d=("5280", "ftUS"), g="survey", src=HB44),
        U("nmi", "nautical mile", "Seemeile", ["nmi", ("sm", "de")], d=("1852", "m"), g="nautical",
          src="SI Brochure, 9th edition, table 8 (1 nautical mile = 1852 m)"),
        U("cable", "cable (international)", "Kabellänge", ["cbl", ("kbl", "de")], d=("0.1", "nmi"), g="nautical",
          src="one tenth of the international nautical mile"),
        U("fathom", "fathom", "Faden", ["ftm", "fath"], d=("6", "ft"), g="nautical", src=HB44),
        U("nmiUK", "nautical mile (Admiralty)", "Seemeile (britisch)", ["nmi UK"], d=("6080", "ft"),
          g="nautical", src=NIST),
        U("au", "astronomical unit", "Astronomische Einheit", ["au", ("AE", "de")], d=("149597870700", "m"),
          g="astro", src="IAU 2012 resolution B2; SI Brochure, 9th edition, table 8"),
        U("ly", "light-year", "Lichtjahr", ["ly", ("Lj", "de")], d=("9460730472580800", "m"), g="astro",
          src="IAU: c times one Julian year of 365.25 d"),
        U("pc", "parsec", "Parsec", ["pc"], d=(F(648000) / PI, "au"), g="astro",
          src="IAU 2015 resolution B2: 1 pc = 648000/pi au"),
        U("kpc", "kiloparsec", "Kiloparsec", ["kpc"], d=("1000", "pc"), g="astro"),
        U("Mpc", "megaparsec", "Megaparsec", ["Mpc"], d=("1000000", "pc"), g="astro"),
    )


def _lengths_atomic_and_historical(c):
    c.add(
        U("Rsun", "solar radius (nominal)", "Sonnenradius (nominal)", ["R☉", "Rsun"], d=("695700", "km"),
          g="astro", src="IAU 2015 resolution B3, nominal solar radius"),
        U("Rearth", "Earth radius (equatorial, nominal)", "Erdradius (äquatorial, nominal)", ["R⊕", "Rearth"],
          d=("6378.1", "km"), g="astro", src="IAU 2015 resolution B3, nominal equatorial Earth radius"),
        U("a0", "Bohr radius", "Bohrscher Radius", ["a₀", "a0"], d=("5.29177210544e-11", "m"), g="atomic",
          src="CODATA 2022"),
        U("lP", "Planck length", "Planck-Länge", ["lP", "l_P"], d=("1.616255e-35", "m"), g="atomic",
          src="CODATA 2022 (unchanged from 2018)"),
        U("fuss_pr", "Prussian foot", "Preußischer Fuß", ["Fuß pr", "Fuss pr"], d=(PR_FOOT, "m"),
          g="hist_de", src=PRUSSIA),
        U("zoll_pr", "Prussian inch", "Preußischer Zoll", ["Zoll pr"], d=("1/12", "fuss_pr"), g="hist_de",
          src=PRUSSIA + "; 12 Zoll = 1 Fuß"),
        U("linie_pr", "Prussian line", "Preußische Linie", ["Linie pr"], d=("1/12", "zoll_pr"), g="hist_de",
          src=PRUSSIA + "; 12 Linien = 1 Zoll"),
        U("elle_pr", "Prussian ell", "Preußische Elle", ["Elle pr"], d=("25.5", "zoll_pr"), g="hist_de",
          src=PRUSSIA + "; 1 Elle = 25.5 Zoll"),
        U("klafter_pr", "Prussian fathom", "Preußische Klafter", ["Klafter pr"], d=("6", "fuss_pr"),
          g="hist_de", src=PRUSSIA + "; 1 Klafter = 6 Fuß"),
        U("rute_pr", "Prussian rod", "Preußische Rute", ["Rute pr"], d=("12", "fuss_pr"), g="hist_de",
          src=PRUSSIA + "; 1 Rute = 12 Fuß"),
        U("meile_pr", "Prussian mile", "Preußische Meile", ["Meile pr"], d=("2000", "rute_pr"), g="hist_de",
          src=PRUSSIA + "; 1 Meile = 2000 Ruten"),
        U("meile_nd", "German mile (1868)", "Deutsche Meile (1868)", ["Meile nd"], d=("7500", "m"),
          g="hist_de", src="Maß- und Gewichtsordnung für den Norddeutschen Bund of 17 August 1868"),
        U("fuss_by", "Bavarian foot", "Bayerischer Fuß", ["Fuß by", "Fuss by"], d=("0.291859", "m"),
          g="hist_de", src="Bavarian measure of 1809: 1 Fuß = 0.291859 m"),
        U("elle_by", "Bavarian ell", "Bayerische Elle", ["Elle by"], d=("0.833", "m"), g="hist_de",
          src="Bavarian measure of 1809: 1 Elle = 0.833 m"),
        U("fuss_bd", "Baden foot", "Badischer Fuß", ["Fuß bd", "Fuss bd"], d=("0.3", "m"), g="hist_de",
          src="Baden measure of 1810: 1 Fuß = 0.3 m"),
        U("fuss_he", "Hessian foot", "Hessischer Fuß", ["Fuß he", "Fuss he"], d=("0.25", "m"), g="hist_de",
          src="Grand Duchy of Hesse: 1 Fuß = 0.25 m"),
        U("pes", "Roman foot (pes)", "Römischer Fuß (pes)", ["pes"], d=("0.296", "m"), g="roman", src=ROMAN),
        U("digitus", "digit (digitus)", "Fingerbreite (digitus)", ["digitus"], d=("1/16", "pes"), g="roman",
          src="16 digiti = 1 pes"),
        U("uncia_l", "Roman inch (uncia)", "Römischer Zoll (uncia)", ["uncia"], d=("1/12", "pes"), g="roman",
          src="12 unciae = 1 pes"),
        U("palmus", "palm (palmus)", "Handbreite (palmus)", ["palmus"], d=("4", "digitus"), g="roman",
          src="4 digiti = 1 palmus"),
        U("cubitus", "Roman cubit (cubitus)", "Römische Elle (cubitus)", ["cubitus"], d=("1.5", "pes"),
          g="roman", src="1 cubitus = 1.5 pedes"),
        U("gradus", "step (gradus)", "Schritt (gradus)", ["gradus"], d=("2.5", "pes"), g="roman",
          src="1 gradus = 2.5 pedes"),
        U("passus", "pace (passus)", "Doppelschritt (passus)", ["passus"], d=("5", "pes"), g="roman",
          src="1 passus = 5 pedes"),
        U("actus", "actus", "Actus", ["actus"], d=("120", "pes"), g="roman", src="1 actus = 120 pedes"),
    )


def _lengths_ancient_and_other(c):
    c.add(
        U("stadium", "stadium", "Stadion (römisch)", ["stadium"], d=("625", "pes"), g="roman",
          src="1 stadium = 625 pedes"),
        U("mille", "Roman mile (mille passuum)", "Römische Meile (mille passuum)", ["mille"],
          d=("1000", "passus"), g="roman", src="1 mille passuum = 1000 passus"),
        U("leuga", "Gallic league (leuga)", "Gallische Leuge (leuga)", ["leuga"], d=("1.5", "mille"),
          g="roman", src="1 leuga = 1.5 Roman miles"),
        U("ls", "light-second", "Lichtsekunde", ["lsec"], d=("299792458", "m"), g="astro",
          src="distance light travels in 1 s (c = 299792458 m/s)"),
        U("verst", "verst (Russian)", "Werst (russisch)", ["verst"], d=("3500", "ft"), g="other",
          src="Russian measure of 1835: 1 verst = 500 sazhen = 3500 English feet"),
        U("milSc", "Scandinavian mile", "Skandinavische Meile", ["mil Skand", "Scand mi"], d=("10", "km"),
          g="other", src="10 km (Norway and Sweden, since 1889)"),
    )


def _lengths_typographic(c):
    c.add(
        U("pt", "point (DTP)", "Punkt (DTP)", ["pt", "bp"], d=("1/72", "in"), g="typo",
          src="desktop publishing (PostScript) point: 1/72 in"),
        U("pica", "pica (DTP)", "Pica (DTP)", ["pica"], d=("12", "pt"), g="typo", src="12 pt"),
        U("px", "pixel (CSS, 96 dpi)", "Pixel (CSS, 96 dpi)", ["px"], d=("1/96", "in"), g="typo",
          src="CSS Values and Units Level 3: 1 px = 1/96 in"),
        U("twip", "twip", "Twip", ["twip"], d=("1/20", "pt"), g="typo", src="1/20 pt"),
        U("ptTeX", "point (TeX)", "Punkt (TeX)", ["pt TeX", "tpt"], d=("1/72.27", "in"), g="typo",
          src="TeX point: 72.27 pt = 1 in"),
        U("pcTeX", "pica (TeX)", "Pica (TeX)", ["pc TeX"], d=("12", "ptTeX"), g="typo", src="12 TeX points"),
        U("ptUS", "point (American, Johnson)", "Punkt (amerikanisch)", ["pt ATA"], d=("0.013837", "in"),
          g="typo", src="American Type Founders 1886: 1 pt = 0.013837 in"),
        U("pcUS", "pica (American)", "Pica (amerikanisch)", ["pica ATA"], d=("12", "ptUS"), g="typo",
          src="12 American points; " + NIST + ", B.9: pica (printer's) = 4.217518E-03 m"),
        U("dd", "Didot point (Berthold, 1/2660 m)", "Didot-Punkt (Berthold, 1/2660 m)", ["dd", "p Didot"],
          d=("1/2660", "m"), g="typo", src="Berthold 1879: 798 Didot points = 30 cm, so 2660 points = 1 m"),
        U("cicero", "cicero (12 Berthold Didot points)", "Cicero (12 Didot-Punkte nach Berthold)", ["cicero"],
          d=("12", "dd"), g="typo", src="12 Didot points of 1/2660 m"),
        U("Q", "Q (quarter millimetre)", "Q (Viertelmillimeter)", ["Q"], d=("0.25", "mm"), g="typo",
          src="Japanese typesetting: 1 Q = 0.25 mm"),
        U("agate", "agate", "Agate", ["agate"], d=("1/14", "in"), g="typo", src="1/14 in, newspaper line"),
    )


def area():
    c = Category("area", "Area", "Fläche")
    c.add(U("m2", "square metre", "Quadratmeter", ["m²", "m2", "m^2", "sq m", ("qm", "de")], g="si", c=True))
    c.prefixed("m2", "m²", "square {p}metre", "Quadrat{P}meter", ["k", "h", "da", "d", "c", "m", "µ", "n"],
               power=2, common=("k", "c"),
               abbrs=lambda p: [p + "m²", ("u" if p == "µ" else p) + "m2", ("u" if p == "µ" else p) + "m^2"]
               + (["sq km"] if p == "k" else []) + (["sq cm"] if p == "c" else []))
    ft2 = F("0.3048") ** 2
    _areas_customary_and_historical(c)
    _areas_roman(c)
    return c


def _areas_customary_and_historical(c):
    c.add(
        U("are", "are", "Ar", ["are", "a"], d=("100", "m2"), g="metric", src="SI Brochure, 8th edition, table 8 (1 a = 100 m²)"),
        U("daa", "decare", "Dekar", ["daa"], d=("10", "are"), g="metric"),
        U("ha", "hectare", "Hektar", ["ha"], d=("100", "are"), g="metric", c=True,
          src="SI Brochure, 9th edition, table 8 (1 ha = 10000 m²)"),
        U("barn", "barn", "Barn", ["barn"], d=("1e-28", "m2"), g="atomic", src="SI Brochure, 8th edition, table 8"),
        U("in2", "square inch", "Quadratzoll", ["in²", "in2", "sq in"], d=("0.00064516", "m2"), g="imperial", src=YP),
        U("ft2", "square foot", "Quadratfuß", ["ft²", "ft2", "sq ft"], d=("144", "in2"), g="imperial", c=True, src=YP),
        U("yd2", "square yard", "Quadratyard", ["yd²", "yd2", "sq yd"], d=("9", "ft2"), g="imperial", src=YP),
        U("rd2", "square rod (perch)", "Quadratrute (englisch)", ["rd²", "sq rd"], d=("30.25", "yd2"),
          g="imperial", src=HB44),
        U("ch2", "square chain", "Quadratkette", ["ch²", "sq ch"], d=("484", "yd2"), g="imperial", src=HB44),
        U("nmi2", "square nautical mile", "Quadratseemeile", ["nmi²", "nmi2", "sq nmi"], d=("3429904", "m2"),
          g="nautical", src="(1852 m)², " + "SI Brochure, 9th edition, table 8"),
        U("rood", "rood", "Rood", ["ro"], d=("1210", "yd2"), g="imperial", src=HB44),
        U("acre", "acre", "Acre", ["ac", "acre"], d=("4840", "yd2"), g="imperial", c=True, src=HB44),
        U("mi2", "square mile", "Quadratmeile", ["mi²", "mi2", "sq mi"], d=("640", "acre"), g="imperial", c=True,
          src=HB44),
        U("cmil", "circular mil", "Circular Mil", ["cmil"], d=(PI / 4 * F("0.0000254") ** 2, "m2"), g="imperial",
          src=NIST + ": area of a circle one mil across"),
        U("ft2US", "square foot (US survey)", "Quadratfuß (US-Vermessung)", ["ft² US", "ft2 US", "sq ft US"],
          d=(F(1440000, 15499969), "m2"), g="survey", src="(1200/3937 m)²; " + NIST),
        U("acreUS", "acre (US survey)", "Acre (US-Vermessung)", ["ac US"], d=("43560", "ft2US"), g="survey",
          src=HB44),
        U("section", "section (US survey)", "Section (US-Vermessung)", ["section"], d=("640", "acreUS"), g="survey",
          src=HB44),
        U("township", "township (US survey)", "Township (US-Vermessung)", ["twp"], d=("36", "section"),
          g="survey", src=HB44),
        U("fuss2_pr", "Prussian square foot", "Preußischer Quadratfuß", ["Quadratfuß pr", "Fuß² pr"],
          d=(PR_FOOT ** 2, "m2"), g="hist_de", src=PRUSSIA),
        U("rute2_pr", "Prussian square rod", "Preußische Quadratrute", ["Quadratrute pr", "Rute² pr"],
          d=("144", "fuss2_pr"), g="hist_de", src=PRUSSIA + "; 1 Quadratrute = 144 Quadratfuß"),
        U("morgen_pr", "Prussian morgen", "Preußischer Morgen", ["Morgen pr"], d=("180", "rute2_pr"),
          g="hist_de", src=PRUSSIA + "; 1 Morgen = 180 Quadratruten"),
        U("hufe_pr", "Prussian hide (Hufe)", "Preußische Hufe", ["Hufe pr"], d=("30", "morgen_pr"),
          g="hist_de", src=PRUSSIA + "; 1 Hufe = 30 Morgen"),
        U("morgen_bd", "Baden morgen", "Badischer Morgen", ["Morgen bd"], d=("3600", "m2"), g="hist_de",
          src="Baden measure of 1810: 1 Morgen = 400 Quadratruten of 100 Quadratfuß of 0.3 m = 3600 m²"),
        U("morgen_he", "Hessian morgen", "Hessischer Morgen", ["Morgen he"], d=("2500", "m2"), g="hist_de",
          src="Grand Duchy of Hesse: 1 Morgen = 400 Quadratklafter of 2.5 m = 2500 m²"),
        U("tagwerk_by", "Bavarian day's work (Tagwerk)", "Bayerisches Tagwerk", ["Tagwerk by"],
          d=(40000 * F("0.291859") ** 2, "m2"), g="hist_de",
          src="Bavarian measure of 1809: 1 Tagwerk = 40000 Quadratfuß of 0.291859 m"),
        U("tsubo", "tsubo", "Tsubo", ["tsubo"], d=(F(400, 121), "m2"), g="other",
          src="Japanese Weights and Measures Act of 1891: 1 tsubo = (20/11 m)² = 400/121 m²"),
        U("pes2", "Roman square foot", "Römischer Quadratfuß", ["pes²", "pes2"], d=(F("0.296") ** 2, "m2"),
          g="roman", src=ROMAN),
    )


def _areas_roman(c):
    c.add(
        U("actus2", "actus quadratus", "Actus quadratus", ["actus²", "actus2"], d=("14400", "pes2"), g="roman",
          src="120 by 120 pedes"),
        U("iugerum", "iugerum", "Iugerum", ["iugerum"], d=("2", "actus2"), g="roman", src="2 actus quadrati"),
        U("heredium", "heredium", "Heredium", ["heredium"], d=("2", "iugerum"), g="roman", src="2 iugera"),
        U("centuria", "centuria", "Centuria", ["centuria"], d=("100", "heredium"), g="roman", src="100 heredia"),
    )


def volume():
    c = Category("volume", "Volume and capacity", "Volumen und Hohlmaße")
    c.add(U("m3", "cubic metre", "Kubikmeter", ["m³", "m3", "m^3", "cu m", "cbm"], g="si", c=True))
    c.prefixed("m3", "m³", "cubic {p}metre", "Kubik{P}meter", ["k", "d", "c", "m"], power=3,
               abbrs=lambda p: [p + "m³", p + "m3", p + "m^3"] + (["cc", ("ccm", "de")] if p == "c" else []))
    c.add(U("l", "litre", "Liter", ["l", "L", "ltr"], d=("1", "dm3"), g="si", c=True,
            src="12th CGPM (1964): 1 l = 1 dm³; SI Brochure, 9th edition, table 8"))
    c.prefixed("l", "l", "{p}litre", "{p}liter", ["G", "M", "k", "h", "da", "d", "c", "m", "µ", "n"],
               common=("m",),
               abbrs=lambda p: [p + "l", ("u" if p == "µ" else p) + "L"] + (["ul"] if p == "µ" else []))
    _volumes_us_and_imperial(c)
    _volumes_cooking_and_casks(c)
    _volumes_historical(c)
    return c


def _volumes_us_and_imperial(c):
    c.add(
        U("in3", "cubic inch", "Kubikzoll", ["in³", "in3", "cu in"], d=("0.000016387064", "m3"), g="us", src=YP),
        U("ft3", "cubic foot", "Kubikfuß", ["ft³", "ft3", "cu ft", "cf"], d=("1728", "in3"), g="us", src=YP),
        U("yd3", "cubic yard", "Kubikyard", ["yd³", "yd3", "cu yd"], d=("27", "ft3"), g="us", src=YP),
        U("acft", "acre-foot", "Acre-Fuß", ["ac ft", "acre-ft"], d=("43560", "ft3"), g="us",
          src="43560 ft³ (international foot; " + NIST + ")"),
        U("mi3", "cubic mile", "Kubikmeile", ["mi³", "mi3", "cu mi"], d=("147197952000", "ft3"), g="us", src=YP),
        U("acin", "acre-inch", "Acre-Zoll", ["ac in", "acre-in"], d=("1/12", "acft"), g="us", src="43560 ft² times 1 in"),
        U("bdft", "board foot", "Board-Fuß", ["FBM", "bd ft"], d=("144", "in3"), g="us", src=NIST),
        U("cord", "cord", "Cord", ["cord"], d=("128", "ft3"), g="us", src=HB44),
        U("regton", "register ton", "Registertonne", ["reg ton"], d=("100", "ft3"), g="nautical",
          src=NIST + ", B.9: ton, register = 100 ft³ = 2.831685E+00 m³"),
        U("gal", "gallon (US)", "Gallone (US)", ["gal", "us gal", "gal US", "gal (US)", "gal (U.S.)"], d=("231", "in3"), g="us", c=True,
          src=HB44 + "; " + NIST),
        U("qt", "quart (US)", "Quart (US)", ["qt", "qt US", "us qt"], d=("1/4", "gal"), g="us", src=HB44),
        U("pt", "pint (US)", "Pint (US)", ["pt", "pt US", "us pt"], d=("1/2", "qt"), g="us", src=HB44),
        U("cup", "cup (US)", "Tasse (US)", ["cup", "cup US"], d=("1/2", "pt"), g="cooking", c=True,
          src=HB44 + " (8 US fluid ounces)"),
        U("gi", "gill (US)", "Gill (US)", ["gi", "gi US"], d=("1/2", "cup"), g="us", src=HB44),
        U("floz", "fluid ounce (US)", "Flüssigunze (US)", ["fl oz", "fl oz US", "floz", "us fl oz", "fl-oz"],
          d=("1/16", "pt"), g="us", c=True, src=HB44),
        U("tbsp", "tablespoon (US)", "Esslöffel (US)", ["tbsp", "Tbsp", "tbsp US"], d=("1/2", "floz"),
          g="cooking", src=HB44),
        U("tsp", "teaspoon (US)", "Teelöffel (US)", ["tsp", "tsp US"], d=("1/3", "tbsp"), g="cooking", src=HB44),
        U("fldr", "fluid dram (US)", "Flüssigdrachme (US)", ["fl dr", "fl dr US"], d=("1/8", "floz"), g="us",
          src=HB44),
        U("minim", "minim (US)", "Minim (US)", ["minim", "minim US"], d=("1/60", "fldr"), g="us", src=HB44),
        U("bbl", "barrel (petroleum)", "Barrel (Erdöl)", ["bbl", "bbl oil"], d=("42", "gal"), g="us", c=True,
          src=HB44),
        U("bblUS", "barrel (US liquid)", "Barrel (US, Flüssigkeit)", ["bbl US"], d=("31.5", "gal"), g="us",
          src=HB44),
        U("hhd", "hogshead (US)", "Hogshead (US)", ["hhd"], d=("63", "gal"), g="us", src=HB44),
        U("bbldry", "barrel (US dry)", "Barrel (US, trocken)", ["bbl dry"], d=("7056", "in3"), g="us", src=HB44),
        U("ptdry", "dry pint (US)", "Trockenpint (US)", ["dry pt", "pt dry"], d=("33.6003125", "in3"), g="us",
          src=HB44),
        U("qtdry", "dry quart (US)", "Trockenquart (US)", ["dry qt", "qt dry"], d=("2", "ptdry"), g="us", src=HB44),
        U("pk", "peck (US)", "Peck (US)", ["pk", "pk US"], d=("8", "qtdry"), g="us", src=HB44),
        U("bu", "bushel (US)", "Bushel (US)", ["bu", "bu US"], d=("4", "pk"), g="us", src=HB44 + " (2150.42 in³)"),
        U("galUK", "gallon (imperial)", "Gallone (britisch)",
          ["gal UK", "imp gal", "gal imp", "gal imperial", "gal (imp.)", "gal (imperial)", "gal (UK)"], d=("4.54609", "l"),
          g="imperial", c=True, src=UKWM),
        U("qtUK", "quart (imperial)", "Quart (britisch)", ["qt UK", "imp qt"], d=("1/4", "galUK"), g="imperial",
          src=UKWM),
        U("ptUK", "pint (imperial)", "Pint (britisch)", ["pt UK", "imp pt"], d=("1/2", "qtUK"), g="imperial",
          src=UKWM),
        U("giUK", "gill (imperial)", "Gill (britisch)", ["gi UK"], d=("1/4", "ptUK"), g="imperial", src=UKWM),
        U("flozUK", "fluid ounce (imperial)", "Flüssigunze (britisch)", ["fl oz UK", "imp fl oz"],
          d=("1/20", "ptUK"), g="imperial", src=UKWM),
    )


def _volumes_cooking_and_casks(c):
    c.add(
        U("cupUK", "cup (imperial)", "Tasse (britisch)", ["cup UK", "imp cup"], d=("1/2", "ptUK"), g="cooking",
          src=UKWM + "; half an imperial pint, 284.130625 ml"),
        U("fldrUK", "fluid drachm (imperial)", "Flüssigdrachme (britisch)", ["fl dr UK"], d=("1/8", "flozUK"),
          g="apoth", src=NIST),
        U("minimUK", "minim (imperial)", "Minim (britisch)", ["minim UK"], d=("1/60", "fldrUK"), g="apoth", src=NIST),
        U("pkUK", "peck (imperial)", "Peck (britisch)", ["pk UK"], d=("2", "galUK"), g="imperial", src=NIST),
        U("buUK", "bushel (imperial)", "Bushel (britisch)", ["bu UK"], d=("8", "galUK"), g="imperial", src=NIST),
        U("bblUK", "barrel (imperial, beer)", "Barrel (britisch, Bier)", ["bbl UK"], d=("36", "galUK"),
          g="imperial", src="36 imperial gallons, UK beer barrel"),
        U("jigger", "jigger (shot)", "Jigger (Schnapsglas, US)", ["jigger"], d=("1.5", "floz"), g="cooking",
          src="1.5 US fluid ounces"),
        U("fifth", "fifth (US)", "Fifth (US)", ["fifth"], d=("1/5", "gal"), g="us", src="one fifth of a US gallon"),
        U("gtt", "drop (metric)", "Tropfen (metrisch)", ["gtt"], d=("0.05", "ml"), g="cooking",
          src="metric drop of 0.05 ml (20 drops per millilitre)"),
        U("bottle", "wine bottle (0.75 l)", "Weinflasche (0,75 l)", ["bottle", "btl"], d=("0.75", "l"), g="other",
          src="75 cl, the nominal quantity of still wine in Directive 2007/45/EC, annex"),
        U("magnum", "magnum (wine bottle)", "Magnum (Weinflasche)", ["magnum"], d=("1.5", "l"), g="other",
          src="1.5 l bottle"),
        U("firkin", "firkin (imperial)", "Firkin (britisch)", ["firkin"], d=("9", "galUK"), g="imperial",
          src="9 imperial gallons, UK beer cask"),
        U("kilderkin", "kilderkin (imperial)", "Kilderkin (britisch)", ["kilderkin"], d=("18", "galUK"),
          g="imperial", src="18 imperial gallons, UK beer cask"),
        U("hhdUK", "hogshead (imperial, beer)", "Hogshead (britisch, Bier)", ["hhd UK"], d=("54", "galUK"),
          g="imperial", src="54 imperial gallons, UK beer cask"),
        U("cupM", "cup (metric)", "Tasse (metrisch)", ["cup metric", "metric cup"], d=("250", "ml"), g="cooking",
          src="250 ml, metric cooking cup"),
        U("cupL", "cup (US legal)", "Tasse (US-Nährwertangabe)", ["cup legal"], d=("240", "ml"), g="cooking",
          src="US 21 CFR 101.9(b)(5)(viii): 1 cup = 240 ml"),
        U("tbspM", "tablespoon (metric)", "Esslöffel (metrisch)", ["tbsp metric", ("EL", "de")], d=("15", "ml"),
          g="cooking", src="15 ml, metric tablespoon"),
        U("dsp", "dessertspoon", "Dessertlöffel", ["dsp"], d=("10", "ml"), g="cooking", src="10 ml"),
        U("tspM", "teaspoon (metric)", "Teelöffel (metrisch)", ["tsp metric", ("TL", "de")], d=("5", "ml"),
          g="cooking", src="5 ml, metric teaspoon"),
        U("tbspAU", "tablespoon (Australian)", "Esslöffel (australisch)", ["tbsp AU"], d=("20", "ml"),
          g="cooking", src="20 ml, Australian standard tablespoon"),
        U("cupJP", "cup (Japanese)", "Tasse (japanisch)", ["cup JP"], d=("200", "ml"), g="cooking",
          src="200 ml, Japanese cooking cup"),
        U("stere", "stere", "Ster", ["stere"], d=("1", "m3"), g="metric",
          src="stere = 1 m³ (stacked firewood)"),
        U("schoppen", "Schoppen (1868)", "Schoppen (1868)", ["Schoppen"], d=("0.5", "l"), g="hist_de",
          src="Maß- und Gewichtsordnung für den Norddeutschen Bund of 1868: 1 Schoppen = 0.5 l"),
        U("scheffel", "Scheffel (1868)", "Scheffel (1868)", ["Scheffel"], d=("50", "l"), g="hist_de",
          src="Maß- und Gewichtsordnung für den Norddeutschen Bund of 1868: 1 Scheffel = 50 l"),
        U("mass_by", "Bavarian Maß", "Bayerische Maß", ["Maß by", "Mass by"], d=("1.069", "l"), g="hist_de",
          src="Bavarian measure of 1809: 1 Maß = 1.069 l"),
    )


def _volumes_historical(c):
    c.add(
        U("zoll3_pr", "Prussian cubic inch", "Preußischer Kubikzoll", ["Kubikzoll pr"],
          d=((PR_FOOT / 12) ** 3, "m3"), g="hist_de", src=PRUSSIA),
        U("quart_pr", "Prussian quart", "Preußisches Quart", ["Quart pr"], d=("64", "zoll3_pr"), g="hist_de",
          src=PRUSSIA + "; 1 Quart = 64 Kubikzoll"),
        U("eimer_pr", "Prussian Eimer", "Preußischer Eimer", ["Eimer pr"], d=("60", "quart_pr"), g="hist_de",
          src=PRUSSIA + "; 1 Eimer = 60 Quart"),
        U("scheffel_pr", "Prussian Scheffel", "Preußischer Scheffel", ["Scheffel pr"], d=("3072", "zoll3_pr"),
          g="hist_de", src=PRUSSIA + "; 1 Scheffel = 3072 Kubikzoll"),
        U("amphora", "Roman amphora", "Römische Amphore", ["amphora"], d=(F("0.296") ** 3, "m3"), g="roman",
          src=ROMAN + "; 1 amphora = 1 cubic pes"),
        U("congius", "congius", "Congius", ["congius"], d=("1/8", "amphora"), g="roman", src="8 congii = 1 amphora"),
        U("sextarius", "sextarius", "Sextarius", ["sextarius"], d=("1/6", "congius"), g="roman",
          src="6 sextarii = 1 congius"),
        U("hemina", "hemina", "Hemina", ["hemina"], d=("1/2", "sextarius"), g="roman", src="2 heminae = 1 sextarius"),
        U("modius", "modius", "Modius", ["modius"], d=("16", "sextarius"), g="roman", src="1 modius = 16 sextarii"),
        U("culleus", "culleus", "Culleus", ["culleus"], d=("20", "amphora"), g="roman", src="1 culleus = 20 amphorae"),
    )


def mass():
    c = Category("mass", "Mass", "Masse")
    c.add(U("kg", "kilogram", "Kilogramm", ["kg"], g="si", c=True),
          U("g", "gram", "Gramm", ["g"], d=("0.001", "kg"), g="si", c=True))
    c.prefixed("g", "g", "{p}gram", "{p}gramm",
               [p for p in ALL if p not in ("k", "Q", "R", "Y", "Z", "P")], common=("m",),
               abbrs=lambda p: [p + "g"] + (["ug", "mcg"] if p == "µ" else []))
    _masses_customary_and_atomic(c)
    _masses_historical(c)
    return c


def _masses_customary_and_atomic(c):
    c.add(
        U("t", "tonne", "Tonne", ["t"], d=("1000", "kg"), g="metric", c=True,
          src="SI Brochure, 9th edition, table 8 (1 t = 1000 kg)"),
        U("kt", "kilotonne", "Kilotonne", ["kt"], d=("1000", "t"), g="metric"),
        U("Mt", "megatonne", "Megatonne", ["Mt"], d=("1000000", "t"), g="metric"),
        U("dt", "quintal (decitonne)", "Dezitonne (Doppelzentner)", ["dt", ("dz", "de")], d=("100", "kg"),
          g="metric", src="100 kg"),
        U("ct", "carat (metric)", "Karat", ["ct"], d=("0.2", "g"), g="metric",
          src="4th CGPM (1907): metric carat = 200 mg"),
        U("Da", "dalton (atomic mass unit)", "Dalton (atomare Masseneinheit)", ["Da", "u"],
          d=("1.66053906892e-27", "kg"), g="atomic", src="CODATA 2022; SI Brochure, 9th edition, table 8"),
        U("me", "electron mass", "Elektronenmasse", ["m_e"], d=("9.1093837139e-31", "kg"), g="atomic",
          src="CODATA 2022"),
        U("mp", "proton mass", "Protonenmasse", ["m_p"], d=("1.67262192595e-27", "kg"), g="atomic",
          src="CODATA 2022"),
        U("mPl", "Planck mass", "Planck-Masse", ["m_Pl"], d=("2.176434e-8", "kg"), g="atomic",
          src="CODATA 2022 (unchanged from 2018)"),
        U("Msun", "solar mass", "Sonnenmasse", ["M☉", "Msun"], d=("1.98841e30", "kg"), g="astro",
          src="IAU 2015 resolution B3 nominal GM of the Sun, 1.3271244e20 m³/s², with G = 6.67430e-11 "
              "m³/(kg s²) of CODATA 2022 (unchanged from 2018)"),
        U("Mearth", "Earth mass", "Erdmasse", ["M⊕", "Mearth"], d=("5.97217e24", "kg"), g="astro",
          src="IAU 2015 resolution B3 nominal GM of the Earth, 3.986004e14 m³/s², with G of CODATA 2022"),
        U("lb", "pound", "Pfund (avoirdupois)", ["lb", "lbs"], d=("0.45359237", "kg"), g="imperial", c=True, src=YP),
        U("oz", "ounce", "Unze", ["oz"], d=("1/16", "lb"), g="imperial", c=True, src=YP),
        U("dr", "dram (avoirdupois)", "Drachme (avoirdupois)", ["dr", "dram"], d=("1/16", "oz"), g="imperial",
          src=HB44),
        U("gr", "grain", "Grain", ["gr", "grain"], d=("1/7000", "lb"), g="imperial", src=YP),
        U("st", "stone", "Stone", ["st"], d=("14", "lb"), g="imperial", src=UKWM),
        U("qrUK", "quarter (imperial)", "Quarter (britisch)", ["qr"], d=("28", "lb"), g="imperial", src=NIST),
        U("cwtUK", "long hundredweight", "Long Hundredweight", ["cwt UK", "long cwt"], d=("112", "lb"),
          g="imperial", src=HB44),
        U("cwt", "short hundredweight", "Short Hundredweight", ["cwt", "sh cwt", "cwt US"], d=("100", "lb"),
          g="us", src=HB44),
        U("tonUK", "long ton", "Long Ton", ["ton UK", "long tn", "LT"], d=("2240", "lb"), g="imperial", src=HB44),
        U("ton", "short ton", "Short Ton", ["ton", "tn", "sh tn", "ton US", "short tn"], d=("2000", "lb"), g="us", src=HB44),
        U("slug", "slug", "Slug", ["slug"], d=(F("9.80665") / F("0.3048"), "lb"), g="us",
          src=NIST + ": 1 slug = 1 lbf s²/ft"),
        U("ozt", "troy ounce", "Feinunze", ["oz t", "ozt", "toz", ("Fz", "de")], d=("31.1034768", "g"), g="troy",
          c=True, src=NIST + " (480 grains)"),
        U("lbt", "troy pound", "Troy-Pfund", ["lb t"], d=("12", "ozt"), g="troy", src=HB44),
        U("dwt", "pennyweight", "Pennyweight", ["dwt"], d=("1/20", "ozt"), g="troy", src=HB44),
        U("ozap", "apothecaries' ounce", "Apothekerunze", ["oz ap", "℥"], d=("1", "ozt"), g="apoth", src=HB44),
        U("drap", "apothecaries' dram", "Apothekerdrachme", ["dr ap", "ʒ"], d=("1/8", "ozap"), g="apoth", src=HB44),
        U("scap", "scruple", "Skrupel", ["s ap", "℈"], d=("1/3", "drap"), g="apoth", src=HB44),
        U("lbap", "apothecaries' pound", "Apothekerpfund", ["lb ap", "℔"], d=("12", "ozap"), g="apoth", src=HB44),
        U("AT", "assay ton", "Assay-Ton", ["AT"], d=(F(87500, 3), "mg"), g="troy",
          src="1 mg for each troy ounce in a short ton: 2000 lb / 1 oz t × 1 mg = 29 1/6 g; "
              + NIST + ", B.9: ton, assay (AT) = 2.916667E-02 kg"),
        U("tola", "tola", "Tola", ["tola"], d=("180", "gr"), g="other", src="British India standard tola of 180 grains (11.6638038 g)"),
        U("momme", "momme", "Momme", ["momme"], d=("3.75", "g"), g="other", src="Japanese Weights and Measures Act of 1891: 1 momme = 3.75 g"),
    )


def _masses_historical(c):
    c.add(
        U("pfund", "pound (German, 1858)", "Pfund (Zollpfund)", ["Pfd", "Pfund"], d=("500", "g"), g="hist_de",
          src="German customs union pound of 1858 (Zollpfund) = 500 g"),
        U("lot", "Lot (1858)", "Lot (1858)", ["Lot"], d=("1/30", "pfund"), g="hist_de",
          src="customs union weights of 1858: 1 Pfund = 30 Lot"),
        U("quentchen", "Quentchen (1858)", "Quentchen (1858)", ["Quentchen"], d=("1/10", "lot"), g="hist_de",
          src="customs union weights of 1858: 1 Lot = 10 Quentchen"),
        U("zentner", "hundredweight (German)", "Zentner", ["Ztr"], d=("100", "pfund"), g="hist_de",
          src="customs union weights of 1858: 1 Zentner = 100 Pfund = 50 kg"),
        U("pfund_pr", "Prussian pound (1816)", "Preußisches Pfund (1816)", ["Pfd pr"], d=("467.711", "g"),
          g="hist_de", src="Prussian Maß- und Gewichtsordnung of 1816: 1 Pfund = 467.711 g"),
        U("zentner_pr", "Prussian hundredweight", "Preußischer Zentner", ["Ztr pr"], d=("110", "pfund_pr"),
          g="hist_de", src="Prussian measure of 1816: 1 Zentner = 110 Pfund"),
        U("libra", "Roman pound (libra)", "Römisches Pfund (libra)", ["libra"], d=("327.45", "g"), g="roman",
          src="no legal value survives; conventional modern estimate libra = 327.45 g"),
        U("uncia_m", "Roman ounce (uncia)", "Römische Unze (uncia)", ["uncia m"], d=("1/12", "libra"), g="roman",
          src="12 unciae = 1 libra"),
        U("sextula", "sextula", "Sextula", ["sextula"], d=("1/6", "uncia_m"), g="roman", src="6 sextulae = 1 uncia"),
        U("scripulum", "scripulum", "Scripulum", ["scripulum"], d=("1/24", "uncia_m"), g="roman",
          src="24 scripula = 1 uncia"),
        U("siliqua", "siliqua", "Siliqua", ["siliqua"], d=("1/6", "scripulum"), g="roman",
          src="6 siliquae = 1 scripulum"),
    )
