"""Light and ionising radiation: photometric units, radioactivity, doses
and dose rates."""

from fractions import Fraction as F

from model import PI, Category, Unit as U

NIST = "NIST SP 811 (2008), appendix B"
SIB = "SI Brochure, 9th edition"
FT = F("0.3048")


def light_and_radiation():
    return photometry() + ionising_radiation()


def photometry():
    """Luminous intensity and flux, luminance and illuminance."""
    out = []
    c = Category("luminousintensity", "Luminous intensity", "Lichtstärke")
    c.add(
        U("cd", "candela", "Candela", ["cd"], g="si", c=True),
        U("mcd", "millicandela", "Millicandela", ["mcd"], d=("0.001", "cd"), g="si", c=True),
        U("kcd", "kilocandela", "Kilocandela", ["kcd"], d=("1000", "cd"), g="si", c=True),
        U("cp", "candlepower (new candle)", "Neue Kerze", ["candlepower"], d=("1", "cd"), g="other", c=True,
          src="new candle of 1948 = 1 cd"),
        U("HK", "Hefner candle", "Hefnerkerze", ["HK"], d=("0.903", "cd"), g="hist_de",
          src="conventional conversion of the Hefner candle: 1 HK = 0.903 cd"),
        U("ic", "international candle", "Internationale Kerze", ["IK", "ic"], d=("1.019", "cd"), g="other",
          src="conventional conversion of the international candle of 1909: 1.019 cd"),
    )
    out.append(c)

    c = Category("luminousflux", "Luminous flux", "Lichtstrom")
    c.add(
        U("lm", "lumen", "Lumen", ["lm", "cd·sr"], g="si", c=True),
        U("klm", "kilolumen", "Kilolumen", ["klm"], d=("1000", "lm"), g="si", c=True),
        U("mlm", "millilumen", "Millilumen", ["mlm"], d=("0.001", "lm"), g="si", c=True),
        U("lightwatt", "lightwatt (watt at 540 THz)", "Lichtwatt (Watt bei 540 THz)", ["lW"],
          d=("683", "lm"), g="other", c=True, src=SIB + ": K_cd = 683 lm/W at 540 THz"),
    )
    out.append(c)

    c = Category("luminance", "Luminance", "Leuchtdichte")
    c.add(
        U("cdm2", "candela per square metre (nit)", "Candela pro Quadratmeter (Nit)", ["cd/m²", "cd/m2", "nit"],
          g="si", c=True),
        U("kcdm2", "kilocandela per square metre", "Kilocandela pro Quadratmeter", ["kcd/m²", "kcd/m2"],
          d=("1000", "cdm2"), g="si"),
        U("cdcm2", "candela per square centimetre", "Candela pro Quadratzentimeter", ["cd/cm²", "cd/cm2"],
          d=("10000", "cdm2"), g="si", c=True),
        U("sb", "stilb", "Stilb", ["sb"], d=("1", "cdcm2"), g="cgs", src=NIST),
        U("cdft2", "candela per square foot", "Candela pro Quadratfuß", ["cd/ft²", "cd/ft2"], d=(1 / FT ** 2, "cdm2"),
          g="us", src=NIST),
        U("cdin2", "candela per square inch", "Candela pro Quadratzoll", ["cd/in²", "cd/in2"], d=("144", "cdft2"),
          g="us", src=NIST),
        U("fL", "foot-lambert", "Foot-Lambert", ["fL", "ftL"], d=(1 / PI, "cdft2"), g="us", c=True, src=NIST),
        U("La", "lambert", "Lambert", ["La"], d=(1 / PI, "cdcm2"), g="cgs", src=NIST),
        U("mLa", "millilambert", "Millilambert", ["mLa"], d=("0.001", "La"), g="cgs", src=NIST),
        U("asb", "apostilb", "Apostilb", ["asb"], d=(1 / PI, "cdm2"), g="other", c=True, src="1/π cd/m²"),
        U("sk", "skot", "Skot", ["sk"], d=("0.001", "asb"), g="other", src="10^-3 asb"),
        U("bril", "bril", "Bril", ["bril"], d=("0.0000001", "asb"), g="other", src="10^-7 asb"),
    )
    out.append(c)

    c = Category("illuminance", "Illuminance", "Beleuchtungsstärke")
    c.add(
        U("lx", "lux", "Lux", ["lx", "lm/m²", "lm/m2"], g="si", c=True),
        U("klx", "kilolux", "Kilolux", ["klx"], d=("1000", "lx"), g="si", c=True),
        U("mlx", "millilux", "Millilux", ["mlx"], d=("0.001", "lx"), g="si"),
        U("ph", "phot", "Phot", ["phot", "lm/cm²", "lm/cm2"], d=("10000", "lx"), g="cgs", c=True, src=NIST),
        U("fc", "foot-candle", "Footcandle", ["fc", "lm/ft²", "lm/ft2"], d=(1 / FT ** 2, "lx"), g="us", c=True,
          src=NIST),
        U("nox", "nox", "Nox", ["nx", "nox"], d=("0.001", "lx"), g="other", src="10^-3 lx"),
    )
    out.append(c)
    return out


def ionising_radiation():
    """Radioactivity, doses, dose rates and exposure."""
    out = []
    c = Category("radioactivity", "Radioactivity", "Radioaktivität")
    c.add(U("Bq", "becquerel", "Becquerel", ["Bq", "dps"], g="si", c=True))
    c.prefixed("Bq", "Bq", "{p}becquerel", "{p}becquerel", ["P", "T", "G", "M", "k", "m"], common=("k", "M"))
    c.add(
        U("Ci", "curie", "Curie", ["Ci"], d=("37000000000", "Bq"), g="other", c=True, src=NIST),
        U("mCi", "millicurie", "Millicurie", ["mCi"], d=("0.001", "Ci"), g="other"),
        U("uCi", "microcurie", "Mikrocurie", ["µCi", "uCi"], d=("0.001", "mCi"), g="other", c=True),
        U("nCi", "nanocurie", "Nanocurie", ["nCi"], d=("0.001", "uCi"), g="other"),
        U("pCi", "picocurie", "Picocurie", ["pCi"], d=("0.001", "nCi"), g="other"),
        U("Rd", "rutherford", "Rutherford", ["Rd"], d=("1000000", "Bq"), g="other",
          src="1 Rd = 10^6 Bq, an obsolete unit of activity (as python-quantities' radiation units define it)"),
        U("dpm", "disintegrations per minute", "Zerfälle pro Minute", ["dpm"], d=("1/60", "Bq"), g="other",
          src="1/60 Bq"),
    )
    out.append(c)

    c = Category("absorbeddose", "Absorbed dose", "Energiedosis")
    c.add(U("Gy", "gray", "Gray", ["Gy"], g="si", c=True))
    c.prefixed("Gy", "Gy", "{p}gray", "{p}gray", ["k", "c", "m", "µ"], common=("c", "m"))
    c.add(
        U("rd", "rad (absorbed dose)", "Rad (Energiedosis)", ["rd"], d=("0.01", "Gy"), g="cgs", c=True,
          src=NIST),
        U("mrd", "millirad", "Millirad", ["mrd"], d=("0.001", "rd"), g="cgs"),
        U("ergg", "erg per gram", "Erg pro Gramm", ["erg/g"], d=("0.0001", "Gy"), g="cgs", src=NIST),
    )
    out.append(c)

    c = Category("equivalentdose", "Equivalent dose", "Äquivalentdosis")
    c.add(U("Sv", "sievert", "Sievert", ["Sv"], g="si", c=True))
    c.prefixed("Sv", "Sv", "{p}sievert", "{p}sievert", ["c", "m", "µ", "n"], common=("m", "µ"))
    c.add(
        U("rem", "rem", "Rem", ["rem"], d=("0.01", "Sv"), g="cgs", c=True, src=NIST),
        U("mrem", "millirem", "Millirem", ["mrem"], d=("0.001", "rem"), g="cgs"),
        U("urem", "microrem", "Mikrorem", ["µrem", "urem"], d=("0.001", "mrem"), g="cgs"),
    )
    out.append(c)

    # Exposure X = dQ/dm in air; German standards (DIN 6814) call this
    # quantity Ionendosis.
    out += dose_rates()

    c = Category("exposure", "Exposure", "Ionendosis")
    c.add(
        U("Ckg", "coulomb per kilogram", "Coulomb pro Kilogramm", ["C/kg"], g="si", c=True),
        U("mCkg", "millicoulomb per kilogram", "Millicoulomb pro Kilogramm", ["mC/kg"], d=("0.001", "Ckg"), g="si",
          c=True),
        U("R", "roentgen", "Röntgen", ["R"], d=("0.000258", "Ckg"), g="other", c=True, src=NIST),
        U("mR", "milliroentgen", "Milliröntgen", ["mR"], d=("0.001", "R"), g="other", c=True),
        U("uR", "microroentgen", "Mikroröntgen", ["µR", "uR"], d=("0.001", "mR"), g="other"),
    )
    out.append(c)
    return out


def dose_rates():
    """Absorbed and equivalent dose per time, kept apart as the doses are."""
    out = []
    c = Category("absorbeddoserate", "Absorbed dose rate", "Energiedosisleistung")
    c.add(
        U("Gys", "gray per second", "Gray pro Sekunde", ["Gy/s"], g="si", c=True),
        U("Gymin", "gray per minute", "Gray pro Minute", ["Gy/min"], d=("1/60", "Gys"), g="si"),
        U("Gyh", "gray per hour", "Gray pro Stunde", ["Gy/h"], d=("1/60", "Gymin"), g="si", c=True),
        U("mGyh", "milligray per hour", "Milligray pro Stunde", ["mGy/h"], d=("0.001", "Gyh"), g="si", c=True),
        U("uGyh", "microgray per hour", "Mikrogray pro Stunde", ["µGy/h", "uGy/h"], d=("0.001", "mGyh"), g="si",
          c=True),
        U("nGyh", "nanogray per hour", "Nanogray pro Stunde", ["nGy/h"], d=("0.001", "uGyh"), g="si"),
        U("radh", "rad per hour", "Rad pro Stunde", ["rd/h", "rad/h"], d=("0.01", "Gyh"), g="cgs", c=True,
          src="1 rad = 0.01 Gy (" + NIST + ")"),
        U("mradh", "millirad per hour", "Millirad pro Stunde", ["mrd/h", "mrad/h"], d=("0.001", "radh"), g="cgs"),
    )
    out.append(c)

    c = Category("equivalentdoserate", "Equivalent dose rate", "Äquivalentdosisleistung")
    c.add(
        U("Svs", "sievert per second", "Sievert pro Sekunde", ["Sv/s"], g="si", c=True),
        U("Svh", "sievert per hour", "Sievert pro Stunde", ["Sv/h"], d=("1/3600", "Svs"), g="si", c=True),
        U("mSvh", "millisievert per hour", "Millisievert pro Stunde", ["mSv/h"], d=("0.001", "Svh"), g="si", c=True),
        U("uSvh", "microsievert per hour", "Mikrosievert pro Stunde", ["µSv/h", "uSv/h"], d=("0.001", "mSvh"),
          g="si", c=True),
        U("nSvh", "nanosievert per hour", "Nanosievert pro Stunde", ["nSv/h"], d=("0.001", "uSvh"), g="si"),
        U("mSva", "millisievert per year", "Millisievert pro Jahr", ["mSv/a", "mSv/yr"], d=(F(1, 8766), "mSvh"),
          g="si", src="Julian year of 365.25 d = 8766 h"),
        U("remh", "rem per hour", "Rem pro Stunde", ["rem/h"], d=("0.01", "Svh"), g="cgs", c=True,
          src="1 rem = 0.01 Sv (" + NIST + ")"),
        U("mremh", "millirem per hour", "Millirem pro Stunde", ["mrem/h"], d=("0.001", "remh"), g="cgs", c=True),
    )
    out.append(c)
    return out
