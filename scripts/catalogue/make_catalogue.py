#!/usr/bin/env python3
"""Writes the shipped unit catalogue: data/units.xml and data/currencies.xml.

    python3 scripts/catalogue/make_catalogue.py            # write both files
    python3 scripts/catalogue/make_catalogue.py --check    # compare with files on disk
    python3 scripts/catalogue/make_catalogue.py --dump F   # compare factors with `quorvix-cli --dump`
    python3 scripts/catalogue/make_catalogue.py --ties     # texts that several units share
    python3 scripts/catalogue/make_catalogue.py --plurals  # plurals left out for collisions

The output is deterministic; the committed XML files are the product and
this script is only needed to change them.
"""

import os
import sys
import xml.etree.ElementTree as ET
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import data_mechanics as mech  # noqa: E402
import data_counts as counting  # noqa: E402
import data_currencies as money  # noqa: E402
import data_electric as electricity  # noqa: E402
import data_dimensions as dimensions  # noqa: E402
import data_other as other  # noqa: E402
import data_published as published  # noqa: E402
import data_radiation as radiation  # noqa: E402
import data_space as space  # noqa: E402
import data_words as words  # noqa: E402
import plurals  # noqa: E402
from model import Category, Unit as U, number_text, value_of  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ECB_CURRENT = os.path.join(ROOT, "tests", "data", "ecb", "eurofxref-daily-2026-05-28.xml")
ECB_EARLIER = os.path.join(ROOT, "tests", "data", "ecb", "eurofxref-daily-2018-09-12.xml")

GROUPS = [
    ("si", "Metric (SI)", "Metrisch (SI)"),
    ("metric", "Other metric", "Weitere metrische Einheiten"),
    ("imperial", "Imperial", "Britisch (imperial)"),
    ("us", "US customary", "US-amerikanisch"),
    ("survey", "US survey", "US-Vermessung"),
    ("nautical", "Nautical", "Nautisch"),
    ("astro", "Astronomical", "Astronomisch"),
    ("atomic", "Atomic and natural", "Atomar und natürlich"),
    ("calendar", "Calendar", "Kalender"),
    ("cgs", "CGS (centimetre-gram-second)", "CGS (Zentimeter-Gramm-Sekunde)"),
    ("technical", "Technical (kilopond)", "Technisch (Kilopond)"),
    ("energyind", "Energy industry", "Energiewirtschaft"),
    ("cooking", "Cooking", "Küche"),
    ("apoth", "Apothecaries'", "Apothekermaße"),
    ("troy", "Troy", "Troygewicht"),
    ("typo", "Typographic", "Typografisch"),
    ("decimal", "Decimal prefixes", "Dezimalpräfixe"),
    ("binary", "Binary prefixes", "Binärpräfixe"),
    ("hist_de", "Historical German", "Alte deutsche Maße"),
    ("roman", "Ancient Roman", "Altrömisch"),
    ("other", "Other", "Sonstige"),
    ("cur_europe", "Europe", "Europa"),
    ("cur_americas", "Americas", "Amerika"),
    ("cur_asia", "Asia and Pacific", "Asien und Pazifik"),
    ("cur_africa", "Africa and Middle East", "Afrika und Naher Osten"),
    ("cur_former", "No longer on the ECB list", "Nicht mehr im EZB-Kurszettel"),
    ("cur_euro", "Former euro-area currencies", "Frühere Währungen des Euroraums"),
]

def currencies_category():
    """The currency category of units.xml: names and abbreviations; the rates
    come from currencies.xml. The currencies the latest publication lacks keep
    their rate of the earlier publication here, so that a rate update that
    rewrites currencies.xml without them leaves them their dated rate. The
    currencies the euro replaced carry their irrevocable rate and the day
    they joined; no ECB publication lists them, so no update touches them."""
    earlier = {code: (rate, date) for code, rate, date in earlier_rates()}
    c = Category("currencies", "Currencies", "Währungen",
                 note="Rates are merged from currencies.xml (European Central Bank reference rates).")
    for code, en, de, symbols, group, common in money.CURRENCIES:
        u = U(code, en, de, [code] + symbols, g=group, c=common)
        if code != "EUR":
            u.d = "rate"  # defined by currencies.xml
            u.factor = None
            u.rate = earlier.get(code)
        c.units.append(u)
        c.by_id[code] = u
    for code, en, de, symbols, per_euro, joined, law in money.EURO_LEGACY:
        u = U(code, en, de, [code] + symbols, g="cur_euro",
              src=f"{law}: 1 EUR = {per_euro} {code}; replaced by the euro on {joined}")
        u.d = "rate"
        u.rate = (per_euro, joined)
        u.factor = 1 / value_of(per_euro)
        c.units.append(u)
        c.by_id[code] = u
    return c


TIME_UNITS = "minute, hour and day: SI Brochure, 9th edition, table 8"
SOURCES = {
    ("speed", "mpmin"): TIME_UNITS, ("speed", "mph_m"): TIME_UNITS, ("acceleration", "kmphps"): TIME_UNITS,
    ("rotation", "radpmin"): TIME_UNITS, ("rotation", "degpmin"): TIME_UNITS, ("rotation", "degph"): TIME_UNITS,
    ("volumeflow", "m3min"): TIME_UNITS, ("volumeflow", "m3h"): TIME_UNITS, ("volumeflow", "m3d"): TIME_UNITS,
    ("volumeflow", "lmin"): TIME_UNITS, ("volumeflow", "lh"): TIME_UNITS, ("volumeflow", "ld"): TIME_UNITS,
    ("massflow", "kgmin"): TIME_UNITS, ("massflow", "kgh"): TIME_UNITS, ("massflow", "kgd"): TIME_UNITS,
    ("kinviscosity", "m2h"): TIME_UNITS, ("specificenergy", "Whkg"): "1 Wh = 3600 J",
    ("solidangle", "arcmin2"): "1° = 60′ (SI Brochure, 9th edition, table 8)",
    ("solidangle", "arcsec2"): "1′ = 60″ (SI Brochure, 9th edition, table 8)",
    ("datarate", "Bps"): "IEC 80000-13: 1 B = 8 bit",
    ("count", "pair"): "2 pieces", ("count", "dozen"): "12 pieces", ("count", "bdozen"): "13 pieces",
    ("count", "score"): "20 pieces", ("count", "gross"): "12 dozen", ("count", "ggross"): "12 gross",
}


# The unit each category offers next to its base unit: the window shows a
# category's first two units when it is chosen. Its definition is rewritten
# against the base unit, the only unit listed before it.
PARTNERS = {
    "length": "ft", "area": "ft2", "volume": "l", "mass": "lb", "time": "min", "speed": "kmph",
    "acceleration": "gn", "temperature": "degC", "pressure": "bar", "energy": "cal", "power": "hp",
    "force": "lbf", "torque": "lbfft", "angle": "deg", "solidangle": "deg2", "frequency": "kHz",
    "rotation": "rpm", "datarate": "Mbps", "density": "gcm3", "volumeflow": "m3h", "massflow": "kgh", "fueleconomy": "kml",
    "kinviscosity": "mm2s", "lineardensity": "tex", "charge": "Ah", "current": "mA",
    "voltage": "kV", "resistance": "kohm", "conductance": "mS", "capacitance": "uF", "fluxdensity": "G",
    "magneticfield": "Oe", "luminance": "fL", "illuminance": "fc", "radioactivity": "Ci",
    "absorbeddose": "rd", "equivalentdose": "rem", "exposure": "R", "amount": "mmol", "catalytic": "EU",
    "tempdiff": "dC", "absorbeddoserate": "Gyh", "equivalentdoserate": "uSvh", "ratio": "pct",
    "count": "dozen", "currencies": "USD", "mmf": "Gi", "energyarea": "kWhm2",
}


def place_partner(c):
    partner = c.by_id.get(PARTNERS.get(c.id))
    if partner is None:
        return
    base = c.units[0]
    if partner.d != "rate" and partner.d[1] != base.id:
        partner.d = (partner.factor, base.id)
    c.units.remove(partner)
    c.units.insert(1, partner)


def categories():
    cats = [space.length(), space.area(), space.volume(), space.mass(), mech.time(), mech.speed(),
            mech.acceleration(), mech.temperature(), mech.temperature_difference(), mech.pressure(),
            mech.energy(), mech.power(), mech.force(), mech.torque(), mech.angle(), mech.solid_angle(),
            mech.frequency(), mech.rotation()]
    cats += [other.density(), other.volume_flow(), other.mass_flow(), other.fuel_economy(),
             other.dynamic_viscosity(), other.kinematic_viscosity(), other.area_density(),
             other.linear_density(), other.specific_energy(), other.specific_heat(),
             other.thermal_conductivity(), other.surface_tension(), other.irradiance(), other.energy_per_area()]
    cats += electricity.electric()
    cats += radiation.light_and_radiation()
    cats += counting.information()
    cats += counting.chemistry()
    cats += [counting.ratios(), counting.counts(), currencies_category()]
    add_word_forms(cats)
    published.add_published_writings(cats)
    for c in cats:
        place_partner(c)
        for u in c.units:
            u.src = u.src or SOURCES.get((c.id, u.id))
            u.abbrs = with_look_alikes(u.abbrs)
    return cats


def add_word_forms(cats):
    """Appends the word forms of data_words to their units' abbreviations."""
    by_id = {c.id: c for c in cats}
    for cid, units in words.WORDS.items():
        for uid, forms in units.items():
            u = by_id[cid].by_id.get(uid)
            if u is None:
                raise ValueError(f"word forms for {cid}/{uid}: no such unit")
            for form in forms:
                form = form if isinstance(form, tuple) else (form, "")
                if form[0] in (u.en, u.de):
                    raise ValueError(f"{cid}/{uid}: {form[0]!r} is the unit's name")
                if form[0] in (text for text, _ in u.abbrs):
                    raise ValueError(f"{cid}/{uid}: {form[0]!r} is an abbreviation already")
                u.abbrs.append(form)


# Text pasted from elsewhere often carries the Greek letters mu and omega
# where the micro sign and the ohm sign are meant (or the other way round).
LOOK_ALIKES = [("µ", "\u03bc"), ("\u03a9", "\u2126")]


def with_look_alikes(abbrs):
    out = []
    for text, lang in abbrs:
        for variant in [text] + [text.replace(a, b) for a, b in LOOK_ALIKES if a in text]:
            if (variant, lang) not in out:
                out.append((variant, lang))
    return out


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def check(cats):
    """Rules the engine's reading relies on."""
    problems = []
    ids = set()
    group_ids = {g[0] for g in GROUPS}
    number_chars = set("0123456789.,-eE/ ")
    for c in cats:
        if c.id in ids:
            problems.append(f"duplicate category {c.id}")
        ids.add(c.id)
        seen = {}
        commons = sum(1 for u in c.units if u.common)
        if len(c.units) < 2 or not c.units[1].common:
            problems.append(f"{c.id}: the unit after the base is not common")
        if not (4 <= commons <= 8 or commons == len(c.units)):
            problems.append(f"{c.id}: {commons} common units")
        for u in c.units:
            if not u.en or not u.de:
                problems.append(f"{c.id}/{u.id}: missing name")
            if u.group not in group_ids:
                problems.append(f"{c.id}/{u.id}: unknown group {u.group}")
            for text, _ in u.abbrs:
                if text in seen and seen[text] is not u:
                    problems.append(f"{c.id}: abbreviation {text!r} of {u.id} and {seen[text].id}")
                seen[text] = u
                if set(text) <= number_chars or "+" in text:
                    problems.append(f"{c.id}/{u.id}: abbreviation {text!r} reads as a number")
            if u.d is not None and u.d != "rate":
                definition = c.definition(u)
                head = definition.split(" + ")[0]
                if "+" in head or "e" in head.split(" ")[0].lower():
                    problems.append(f"{c.id}/{u.id}: bad definition {definition!r}")
    return problems


def ties(cats):
    """Texts (abbreviations and names) that several units share. A text typed
    in the exact case of one unit's abbreviation or name names that unit, so
    the real choices, left to the category in view or to the user, are the
    texts shared in the same case; the second dict holds the texts shared
    only when case is ignored (mm and Mm, ms and mS)."""
    exact, folded = {}, {}
    for c in cats:
        for u in c.units:
            for text in {t for t, _ in u.abbrs} | {u.en, u.de}:
                exact.setdefault(text, set()).add((c.id, u.abbr))
                folded.setdefault(text.lower(), set()).add((c.id, u.abbr))
    same_case = {k: sorted(v) for k, v in exact.items() if len(v) > 1}
    shared = {k.lower() for k in same_case}
    case_only = {k: sorted(v) for k, v in folded.items() if len(v) > 1 and k not in shared}
    return same_case, case_only


HEADER = [
    '<?xml version="1.0" encoding="UTF-8"?>',
    "<!--",
    "  Quorvix unit catalogue.",
    "",
    "  Each category lists its base unit first; every other unit is defined",
    "  through units listed before it. Values that are not plain SI multiples",
    "  carry their source in a comment. Each category but counts and",
    "  currencies states the dimension of its base unit after its names",
    "  (see docs/unit-file-format.md). Sources:",
    "  - SI Brochure, 9th edition (BIPM 2019), and 8th edition (2006) for",
    "    accepted non-SI units;",
    "  - NIST Special Publication 811 (2008 edition), appendix B;",
    "  - NIST Handbook 44 (2024), appendix C; the international yard and pound",
    "    of 1959 (1 yd = 0.9144 m, 1 lb = 0.45359237 kg);",
    "  - UK Weights and Measures Act 1985 (1 gal = 4.54609 l);",
    "  - CODATA 2022 recommended values; IAU resolutions 2012 B2, 2015 B2 and B3;",
    "  - Council Regulation (EC) No 2866/98 and its amendments (the euro's",
    "    irrevocable conversion rates);",
    "  - IEC 80000-13 (binary prefixes); ISO 1144 (tex); historical German",
    "    and Roman measures as noted at each unit.",
    "  Generated by scripts/catalogue/make_catalogue.py.",
    "-->",
]


def units_xml(cats):
    out = HEADER + ["<units>"]
    for gid, en, de in GROUPS:
        out.append(f'  <group id="{gid}">')
        out.append(f'    <name lang="en">{esc(en)}</name>')
        out.append(f'    <name lang="de">{esc(de)}</name>')
        out.append("  </group>")
    for c in cats:
        out.append(f'  <class id="{c.id}">')
        out.append(f'    <name lang="en">{esc(c.en)}</name>')
        out.append(f'    <name lang="de">{esc(c.de)}</name>')
        if c.dimension:
            factor = c.dimension_factor
            attr = f' factor="{number_text(factor)}"' if factor is not None and factor != 1 else ""
            out.append(f"    <dimension{attr}>{esc(c.dimension)}</dimension>")
        if c.note:
            out.append(f"    <!-- {esc(c.note)} -->")
        for u in c.units:
            if u.src:
                out.append(f"    <!-- {esc(u.src).replace('--', '-')} -->")
            out.append(f'    <unit id="{u.id}">')
            out.append(f'      <name lang="en">{esc(u.en)}</name>')
            out.append(f'      <name lang="de">{esc(u.de)}</name>')
            for text, lang in u.abbrs:
                attr = f' lang="{lang}"' if lang else ""
                out.append(f"      <abbr{attr}>{esc(text)}</abbr>")
            if u.d is None:
                out.append("      <definition>1</definition>")
                out.append("      <base/>")
            elif u.d != "rate":
                out.append(f"      <definition>{esc(c.definition(u))}</definition>")
                if u.recip:
                    out.append("      <reciprocal/>")
            elif getattr(u, "rate", None):
                out.append(f"      <definition>1/{u.rate[0]} EUR</definition>")
                out.append(f"      <time>{u.rate[1]}</time>")
            if u.common:
                out.append("      <common/>")
            out.append(f'      <group ref="{u.group}"/>')
            out.append("    </unit>")
        out.append("  </class>")
    out.append("</units>")
    return ("\n".join(out) + "\n").encode("utf-8")


def ecb_rates(path):
    """(currency, rate, date) of every ECB Cube with a currency, in order."""
    rates = []
    date = ""
    for element in ET.parse(path).iter():
        if element.tag.rsplit("}", 1)[-1] != "Cube":
            continue
        if element.get("time"):
            date = element.get("time")
        if element.get("currency") and element.get("rate"):
            rates.append((element.get("currency"), element.get("rate"), date))
    return rates


def rate_line(code, rate, date):
    return (f'<unit ref="{code}"><abbr>{code}</abbr><definition>1/{rate} EUR</definition>'
            f"<time>{date}</time></unit>")


def earlier_rates():
    """Rates of the 2018-09-12 publication for the currencies that the
    2026-05-28 publication lacks."""
    have = {code for code, _, _ in ecb_rates(ECB_CURRENT)}
    have |= {code for code, *_ in money.EURO_LEGACY}
    return [r for r in ecb_rates(ECB_EARLIER) if r[0] not in have]


def currencies_xml():
    """What the currency update writes for the 2026-05-28 publication."""
    current = ecb_rates(ECB_CURRENT)
    earlier = earlier_rates()
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<units xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
             'xsi:noNamespaceSchemaLocation="rovudaruvadaz1.xsd">',
             '<class ref="currencies">']
    lines += [rate_line(*r) for r in current]
    lines += ["</class>", "</units>"]
    return "".join(line + "\r\n" for line in lines).encode("ascii"), current, earlier


def compare_dump(cats, dump_path):
    """Compares every resolved factor with the generator's exact value."""
    expected = {(c.id, u.id): u for c in cats for u in c.units}
    bad = 0
    with open(dump_path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 6:
                continue
            key = (parts[0], parts[1])
            u = expected.get(key)
            if u is None or u.factor is None:
                continue
            factor = Fraction(parts[3])
            offset = Fraction(parts[4])
            rel = abs(factor - u.factor) / u.factor
            if rel > Fraction(1, 10 ** 13) or abs(offset - u.offset) > Fraction(1, 10 ** 9) or parts[5] != "1":
                print("mismatch", key, parts[3:6], float(u.factor), float(u.offset))
                bad += 1
    print("dump compared;", bad, "mismatches")
    return bad == 0


def main():
    cats = categories()
    plural_problems, skipped = plurals.add_plurals(cats)
    problems = dimensions.assign(cats) + plural_problems + plurals.check_plurals(cats) + check(cats)
    for p in problems:
        print("problem:", p)
    units = units_xml(cats)
    currencies, current, earlier = currencies_xml()
    codes = {code for code, *_ in money.CURRENCIES + money.EURO_LEGACY}
    for code, _, _ in current + earlier:
        if code not in codes:
            problems.append(f"currency {code} has no unit in units.xml")
    n_units = sum(len(c.units) for c in cats)
    print(f"{len(cats)} categories, {n_units} units, {len(current)} + {len(earlier)} rates")
    units_path = os.path.join(ROOT, "data", "units.xml")
    cur_path = os.path.join(ROOT, "data", "currencies.xml")
    if "--ties" in sys.argv:
        same_case, case_only = ties(cats)
        print("shared in the same case:")
        for text, owners in sorted(same_case.items()):
            print(f"  {text!r}: {owners}")
        print("shared when case is ignored:")
        for text, owners in sorted(case_only.items()):
            print(f"  {text!r}: {owners}")
    if "--plurals" in sys.argv:
        print("plurals and US spellings left out:")
        for text in skipped:
            print(f"  {text!r}: {plurals.COLLISIONS.get(text, 'not listed')}")
    if "--dump" in sys.argv:
        return 0 if compare_dump(cats, sys.argv[sys.argv.index("--dump") + 1]) and not problems else 1
    if "--check" in sys.argv:
        same = open(units_path, "rb").read() == units and open(cur_path, "rb").read() == currencies
        print("files up to date" if same else "files differ")
        return 0 if same and not problems else 1
    if problems:
        return 1
    with open(units_path, "wb") as f:
        f.write(units)
    with open(cur_path, "wb") as f:
        f.write(currencies)
    return 0


if __name__ == "__main__":
    sys.exit(main())
