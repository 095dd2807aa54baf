"""Currencies: the ECB reference currencies, and the currencies the euro
replaced with their irrevocable conversion rates."""

# ISO 4217 code, English and German name, symbols people type, group, common.
CURRENCIES = [
    ("EUR", "euro", "Euro", ["€"], "cur_europe", True),
    ("USD", "US dollar", "US-Dollar", ["$", "US$"], "cur_americas", True),
    ("JPY", "Japanese yen", "Japanischer Yen", ["¥", "JP¥"], "cur_asia", True),
    ("CZK", "Czech koruna", "Tschechische Krone", ["Kč"], "cur_europe", False),
    ("DKK", "Danish krone", "Dänische Krone", [], "cur_europe", False),
    ("GBP", "pound sterling", "Pfund Sterling", ["£"], "cur_europe", True),
    ("HUF", "Hungarian forint", "Ungarischer Forint", [], "cur_europe", False),
    ("PLN", "Polish zloty", "Polnischer Złoty", ["zł"], "cur_europe", False),
    ("RON", "Romanian leu", "Rumänischer Leu", [], "cur_europe", False),
    ("SEK", "Swedish krona", "Schwedische Krone", [], "cur_europe", False),
    ("CHF", "Swiss franc", "Schweizer Franken", ["Fr."], "cur_europe", True),
    ("ISK", "Icelandic króna", "Isländische Krone", [], "cur_europe", False),
    ("NOK", "Norwegian krone", "Norwegische Krone", [], "cur_europe", False),
    ("TRY", "Turkish lira", "Türkische Lira", ["₺"], "cur_africa", False),
    ("AUD", "Australian dollar", "Australischer Dollar", ["A$"], "cur_asia", False),
    ("BRL", "Brazilian real", "Brasilianischer Real", ["R$"], "cur_americas", False),
    ("CAD", "Canadian dollar", "Kanadischer Dollar", ["C$"], "cur_americas", False),
    ("CNY", "Chinese yuan renminbi", "Chinesischer Renminbi Yuan", ["CN¥", "RMB"], "cur_asia", True),
    ("HKD", "Hong Kong dollar", "Hongkong-Dollar", ["HK$"], "cur_asia", False),
    ("IDR", "Indonesian rupiah", "Indonesische Rupiah", ["Rp"], "cur_asia", False),
    ("ILS", "Israeli new shekel", "Israelischer Schekel", ["₪"], "cur_africa", False),
    ("INR", "Indian rupee", "Indische Rupie", ["₹"], "cur_asia", False),
    ("KRW", "South Korean won", "Südkoreanischer Won", ["₩"], "cur_asia", False),
    ("MXN", "Mexican peso", "Mexikanischer Peso", ["Mex$"], "cur_americas", False),
    ("MYR", "Malaysian ringgit", "Malaysischer Ringgit", ["RM"], "cur_asia", False),
    ("NZD", "New Zealand dollar", "Neuseeland-Dollar", ["NZ$"], "cur_asia", False),
    ("PHP", "Philippine peso", "Philippinischer Peso", ["₱"], "cur_asia", False),
    ("SGD", "Singapore dollar", "Singapur-Dollar", ["S$"], "cur_asia", False),
    ("THB", "Thai baht", "Thailändischer Baht", ["฿"], "cur_asia", False),
    ("ZAR", "South African rand", "Südafrikanischer Rand", [], "cur_africa", False),
    ("RUB", "Russian rouble", "Russischer Rubel", ["₽"], "cur_former", False),
]

# The euro's predecessors: ISO 4217 code, English and German name, symbols
# people type, units per euro as fixed by the Council, and the day the
# currency became part of the euro.
EURO_2866_98 = "Council Regulation (EC) No 2866/98"
EURO_LEGACY = [
    ("DEM", "German mark", "Deutsche Mark", ["DM"], "1.95583", "1999-01-01", EURO_2866_98),
    ("FRF", "French franc", "Französischer Franc", ["FF"], "6.55957", "1999-01-01", EURO_2866_98),
    ("ITL", "Italian lira", "Italienische Lira", [], "1936.27", "1999-01-01", EURO_2866_98),
    ("ESP", "Spanish peseta", "Spanische Peseta", ["Pta"], "166.386", "1999-01-01", EURO_2866_98),
    ("ATS", "Austrian schilling", "Österreichischer Schilling", ["öS"], "13.7603", "1999-01-01", EURO_2866_98),
    ("NLG", "Dutch guilder", "Niederländischer Gulden", ["hfl"], "2.20371", "1999-01-01", EURO_2866_98),
    ("BEF", "Belgian franc", "Belgischer Franc", [], "40.3399", "1999-01-01", EURO_2866_98),
    ("LUF", "Luxembourg franc", "Luxemburgischer Franc", [], "40.3399", "1999-01-01", EURO_2866_98),
    ("PTE", "Portuguese escudo", "Portugiesischer Escudo", [], "200.482", "1999-01-01", EURO_2866_98),
    ("FIM", "Finnish markka", "Finnische Mark", [], "5.94573", "1999-01-01", EURO_2866_98),
    ("IEP", "Irish pound", "Irisches Pfund", ["IR£"], "0.787564", "1999-01-01", EURO_2866_98),
    ("GRD", "Greek drachma", "Griechische Drachme", [], "340.750", "2001-01-01",
     "Council Regulation (EC) No 1478/2000"),
    ("SIT", "Slovenian tolar", "Slowenischer Tolar", [], "239.640", "2007-01-01",
     "Council Regulation (EC) No 1086/2006"),
    ("CYP", "Cypriot pound", "Zypern-Pfund", [], "0.585274", "2008-01-01", "Council Regulation (EC) No 1135/2007"),
    ("MTL", "Maltese lira", "Maltesische Lira", [], "0.429300", "2008-01-01", "Council Regulation (EC) No 1135/2007"),
    ("SKK", "Slovak koruna", "Slowakische Krone", [], "30.1260", "2009-01-01", "Council Regulation (EC) No 694/2008"),
    ("EEK", "Estonian kroon", "Estnische Krone", [], "15.6466", "2011-01-01", "Council Regulation (EU) No 671/2010"),
    ("LVL", "Latvian lats", "Lettischer Lats", [], "0.702804", "2014-01-01", "Council Regulation (EU) No 870/2013"),
    ("LTL", "Lithuanian litas", "Litauischer Litas", [], "3.45280", "2015-01-01",
     "Council Regulation (EU) No 851/2014"),
    ("HRK", "Croatian kuna", "Kroatische Kuna", [], "7.53450", "2023-01-01", "Council Regulation (EU) 2022/1570"),
    ("BGN", "Bulgarian lev", "Bulgarischer Lew", [], "1.95583", "2026-01-01",
     "Council Regulation of 8 July 2025 amending Regulation (EC) No 2866/98"),
]
