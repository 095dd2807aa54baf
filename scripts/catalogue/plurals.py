"""Plurals and US spellings of the units' names, so that "3 kilometers",
"2 Stunden" and "5 gallons (US)" read as whole words.

Every English name gets its plural (tagged "en"), and the names spelled
with "metre", "litre" or "deca" their US spelling ("meter", "liter",
"deka") in the singular and the plural. German names of one word (before a
qualifier in parentheses or "pro ...") whose plural differs get it, tagged
"de", for the feminine nouns that take "-n" and the few measures of time
that take "-e"; masculine and neuter measures stay in the singular after a
number ("5 Meter", "3 Liter", "2 Pfund") and get nothing.

A form that some other unit already carries, in any letter case and any
language, or that two units would both get, is not added: COLLISIONS lists
each such form with the reason, and the generator stops on one not listed.
"""

import re

EN, DE = "en", "de"

# Words whose plural is not the word plus "s" or "es".
IRREGULAR = {
    "foot": "feet", "radius": "radii", "millennium": "millennia", "stadium": "stadia",
    "pes": "pedes", "digit": "digits", "actus": "actus", "gradus": "gradus", "passus": "passus",
    "iugerum": "iugera", "heredium": "heredia", "centuria": "centuriae", "congius": "congii",
    "sextarius": "sextarii", "hemina": "heminae", "modius": "modii", "culleus": "cullei",
    "amphora": "amphorae", "sextula": "sextulae", "scripulum": "scripula", "siliqua": "siliquae",
    "quadratus": "quadrati", "krone": "kroner", "krona": "kronor", "króna": "krónur", "leu": "lei",
    "real": "reais", "lev": "leva", "kuna": "kunas", "litas": "litai", "lats": "lati",
    "markka": "markkaa", "zloty": "zlotys", "hundredweight": "hundredweight",
}

# Names whose plural no rule gives.
NAME_PLURALS = {
    "Italian lira": "Italian lire", "Maltese lira": "Maltese liri", "Turkish lira": "Turkish liras",
}

# Words that stay as they are in the plural; a name whose last word ends in
# one of these (kilohertz, millilux) stays too.
INVARIANT = (
    "hertz", "lux", "siemens", "stokes", "gauss", "yen", "won", "yuan renminbi", "baht", "rand",
    "horsepower", "candlepower", "thou", "torr", "mach", "gross", "nox", "momme", "tsubo",
    "schoppen", "scheffel", "quentchen", "lot", "mandel", "schock", "maß", "eimer", "morgen",
    "streck", "sterling", "tex", "denier",
)

# English names that get no plural, with the reason.
NO_PLURAL = {
    "speed of light": "a constant, not counted",
    "standard gravity": "a constant, not counted",
    "percent": "no plural", "per mille": "no plural",
    "ratio (decimal fraction)": "no plural",
    "number of entities": "already a plural",
    "disintegrations per minute": "already a plural",
    "million gallons (US) per day": "already a plural",
    "Q (quarter millimetre)": "a letter",
    "Bavarian day's work (Tagwerk)": "no usual plural",
    "BTU (IT) inch per hour square foot degree Fahrenheit": "no usual plural",
    "baker's dozen": "no usual plural",
}

# Forms not added because another unit carries the same text (in some
# letter case or language) or would get it too.
COLLISIONS = {
}

# German nouns (endings) with their plural ending, for one-word names.
DE_PLURAL_ENDINGS = [
    ("sekunde", "n"), ("minute", "n"), ("stunde", "n"), ("woche", "n"), ("meile", "n"), ("tonne", "n"),
    ("unze", "n"), ("drachme", "n"), ("gallone", "n"), ("tasse", "n"), ("spanne", "n"), ("kette", "n"),
    ("rute", "n"), ("elle", "n"), ("kalorie", "n"), ("masse", "n"), ("länge", "n"), ("atmosphäre", "n"),
    ("kerze", "n"), ("linie", "n"), ("hufe", "n"), ("flasche", "n"), ("ung", "en"), ("heit", "en"),
    ("tag", "e"), ("jahr", "e"), ("monat", "e"), ("jahrzehnt", "e"), ("jahrhundert", "e"),
    ("jahrtausend", "e"),
]


def plural_word(word):
    """The plural of one word; hyphenated words change their last part,
    except "-force" (pounds-force)."""
    if word.endswith("-force"):
        return plural_word(word[: -len("-force")]) + "-force"
    if "-" in word:
        head, last = word.rsplit("-", 1)
        return head + "-" + plural_word(last)
    lower = word.lower()
    if lower in IRREGULAR:
        plural = IRREGULAR[lower]
        return word[0] + plural[1:] if word[0].isupper() else plural
    if any(lower.endswith(w) for w in INVARIANT):
        return word
    if re.search(r"(s|x|z|ch|sh)$", lower):
        return word + "es"
    if re.search(r"[^aeiou]y$", lower):
        return word[:-1] + "ies"
    return word + "s"


def _split_qualifier(name):
    """"gallon (US)" -> ("gallon", " (US)")."""
    m = re.match(r"^(.*?)( \([^()]*\))$", name)
    return (m.group(1), m.group(2)) if m else (name, "")


def plural_name(name):
    """The plural of an English unit name, or None."""
    if name in NO_PLURAL:
        return None
    if name in NAME_PLURALS:
        return NAME_PLURALS[name]
    head, qualifier = _split_qualifier(name)
    for joint in (" per ", " of "):
        if joint in head:
            first, rest = head.split(joint, 1)
            return plural_name(first) + joint + rest + qualifier
    if head.startswith("degree "):
        return "degrees " + head[len("degree "):] + qualifier
    if " " in head and any(head.lower().endswith(w) for w in INVARIANT):
        return name
    if " " in head:
        first, last = head.rsplit(" ", 1)
        return first + " " + plural_word(last) + qualifier
    return plural_word(head) + qualifier


def us_spelling(text):
    """"kilometre" -> "kilometer", "decalitre" -> "dekaliter"; None when
    nothing changes."""
    us = re.sub(r"(met|lit)re", r"\1er", text)
    us = re.sub(r"\bdeca(?!de)", "deka", us)
    return us if us != text else None


def german_plural(name):
    """The plural of a one-word German name, or None."""
    head, rest = name, ""
    if " pro " in name:
        head, rest = name.split(" pro ", 1)
        rest = " pro " + rest
    head, qualifier = _split_qualifier(head)
    if " " in head:
        return None
    for ending, suffix in DE_PLURAL_ENDINGS:
        if head.lower().endswith(ending):
            return head + suffix + qualifier + rest
    return None


def word_forms(unit):
    """The forms of a unit's names to add: (text, lang) pairs."""
    forms = []
    plural = plural_name(unit.en)
    for text in (unit.en, plural):
        if text is None:
            continue
        us = us_spelling(text)
        for form in (text, us):
            if form and form != unit.en:
                forms.append((form, EN))
    german = german_plural(unit.de)
    if german:
        forms.append((german, DE))
    return forms


def add_plurals(cats):
    """Adds the plural and US forms to the units' abbreviations; returns the
    problems (collisions not listed in COLLISIONS) and the forms skipped."""
    owners = {}
    for c in cats:
        for u in c.units:
            for text in [t for t, _ in u.abbrs] + [u.en, u.de]:
                owners.setdefault(text.lower(), set()).add(id(u))
    candidates = {}
    for c in cats:
        for u in c.units:
            own = {t.lower() for t, _ in u.abbrs} | {u.en.lower(), u.de.lower()}
            for text, lang in word_forms(u):
                if text.lower() not in own:
                    candidates.setdefault(text.lower(), []).append((u, text, lang))
    problems, skipped = [], []
    for key, entries in sorted(candidates.items()):
        units = {id(u) for u, _, _ in entries}
        others = owners.get(key, set()) - units
        if len(units) > 1 or others:
            skipped.append(entries[0][1])
            if entries[0][1] not in COLLISIONS:
                ids = sorted({u.id for u, _, _ in entries})
                problems.append(f"plural {entries[0][1]!r} of {ids} collides with another unit's text")
            continue
        for u, text, lang in entries:
            u.abbrs.append((text, lang))
    return problems, skipped


def check_plurals(cats):
    """Every English name has its plural among the unit's texts, unless it
    has none or the plural collides (listed in COLLISIONS)."""
    problems = []
    for c in cats:
        for u in c.units:
            plural = plural_name(u.en)
            if plural is None or plural in COLLISIONS:
                continue
            texts = {t for t, _ in u.abbrs} | {u.en, u.de}
            if plural not in texts:
                problems.append(f"{c.id}/{u.id}: no plural of {u.en!r}")
    return problems
