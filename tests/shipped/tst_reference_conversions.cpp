// Conversions with the shipped catalogue against published values: the
// exact definitions of the SI Brochure (9th edition), NIST SP 811 (2008)
// appendix B and NIST Handbook 44 appendix C, CODATA 2022 and the IAU.
// Where NIST gives a rounded factor that follows from exact definitions,
// the expected value is computed from those definitions (for example the
// pound-force from 0.45359237 kg and 9.80665 m/s²).
#include "ShippedCatalogue.h"

#include <QTest>

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;
constexpr long double Inch = 0.0254L;
constexpr long double Foot = 0.3048L;
constexpr long double Pound = 0.45359237L;
constexpr long double Gravity = 9.80665L;
constexpr long double PoundForce = Pound * Gravity; // 4.4482216152605 N
constexpr long double UsGallon = 231.0L * Inch * Inch * Inch;
constexpr long double SurveyFoot = 1200.0L / 3937.0L;
constexpr long double BtuIT = 1055.05585262L;
constexpr long double Light = 299792458.0L;

constexpr long double Exact = 1e-12L;
constexpr long double Rounded = 1e-9L; // sources that give fewer digits

using Shipped::Reference;

// clang-format off
const Reference References[] = {
    // Length: yard and pound agreement of 1959, NIST SP 811 B.8, HB 44 C.
    {"length", "1 in", "m", 0.0254L, Exact},
    {"length", "1 ft", "m", 0.3048L, Exact},
    {"length", "1 yd", "m", 0.9144L, Exact},
    {"length", "1 mi", "km", 1.609344L, Exact},
    {"length", "5 ft 3 in", "cm", 160.02L, Exact},
    {"length", "1 km", "mi", 1000.0L / 1609.344L, Exact},
    {"length", "1 mil", "mm", 0.0254L, Exact},
    {"length", "1 hh", "cm", 10.16L, Exact},
    {"length", "1 ftm", "m", 1.8288L, Exact},
    {"length", "1 ch", "m", 20.1168L, Exact},
    {"length", "1 fur", "m", 201.168L, Exact},
    {"length", "1 lea", "km", 4.828032L, Exact},
    {"length", "1 ft US", "m", SurveyFoot, Exact},
    {"length", "1 mi US", "m", 5280.0L * SurveyFoot, Exact},
    {"length", "1 nmi", "m", 1852.0L, Exact},
    {"length", "1 nmi UK", "m", 1853.184L, Exact},
    {"length", "1 Å", "nm", 0.1L, Exact},
    {"length", "1 um", "m", 1e-6L, Exact},
    {"length", "1 au", "m", 149597870700.0L, Exact},
    {"length", "1 ly", "m", 9460730472580800.0L, Exact},
    {"length", "1 pc", "m", 149597870700.0L * 648000.0L / Pi, Exact},
    {"length", "1 a0", "m", 5.29177210544e-11L, Exact},
    {"length", "1 pt", "mm", 25.4L / 72.0L, Exact},
    {"length", "1 pica", "in", 1.0L / 6.0L, Exact},
    {"length", "1 px", "mm", 25.4L / 96.0L, Exact},
    {"length", "1 twip", "in", 1.0L / 1440.0L, Exact},
    {"length", "1 Q", "mm", 0.25L, Exact},
    {"length", "1 dd", "mm", 1000.0L / 2660.0L, Exact},
    {"length", "1 cicero", "mm", 12000.0L / 2660.0L, Exact},
    {"length", "1 Mm", "km", 1000.0L, Exact},
    // Length: word forms
    {"length", "6 feet", "m", 1.8288L, Exact},
    {"length", "3 inches", "cm", 7.62L, Exact},
    {"length", "5' 3\"", "cm", 160.02L, Exact},
    {"length", "5′ 3″", "in", 63.0L, Exact},
    {"length", "10 miles", "km", 16.09344L, Exact},
    {"length", "1 kilometer", "m", 1000.0L, Exact},
    {"length", "2 metres", "cm", 200.0L, Exact},
    {"length", "3 yards", "ft", 9.0L, Exact},
    {"length", "1 NM", "m", 1852.0L, Exact},
    // Area
    {"area", "1 acre", "m²", 4046.8564224L, Exact},
    {"area", "1 ha", "m²", 10000.0L, Exact},
    {"area", "1 sq ft", "m²", 0.09290304L, Exact},
    {"area", "1 sq in", "cm²", 6.4516L, Exact},
    {"area", "1 sq mi", "km²", 2.589988110336L, Exact},
    {"area", "1 yd2", "m²", 0.83612736L, Exact},
    {"area", "1 ac US", "m²", 43560.0L * SurveyFoot * SurveyFoot, Exact},
    {"area", "1 cmil", "m²", Pi / 4.0L * 6.4516e-10L, Exact},
    {"area", "1 barn", "m²", 1e-28L, Exact},
    {"area", "1 are", "m²", 100.0L, Exact},
    {"area", "1 qm", "m²", 1.0L, Exact},
    {"area", "1000 sqft", "m²", 92.90304L, Exact},
    {"area", "1 sq. ft.", "m2", 0.09290304L, Exact},
    {"area", "1 ft^2", "in2", 144.0L, Exact},
    {"area", "2 hectares", "m²", 20000.0L, Exact},
    {"area", "640 acres", "mi²", 1.0L, Exact},
    // Volume: HB 44 C, UK Weights and Measures Act 1985
    {"volume", "1 gal", "l", 3.785411784L, Exact},
    {"volume", "1 gal UK", "l", 4.54609L, Exact},
    {"volume", "1 qt", "l", 0.946352946L, Exact},
    {"volume", "1 pt", "ml", 473.176473L, Exact},
    {"volume", "1 fl oz", "ml", 29.5735295625L, Exact},
    {"volume", "1 fl oz UK", "ml", 28.4130625L, Exact},
    {"volume", "1 cup", "ml", 236.5882365L, Exact},
    {"volume", "2 cups", "ml", 473.176473L, Exact},
    {"volume", "1 gi", "ml", 118.29411825L, Exact},
    {"volume", "1 tbsp", "ml", 14.78676478125L, Exact},
    {"volume", "1 tsp", "ml", 4.92892159375L, Exact},
    {"volume", "1 bbl", "l", 158.987294928L, Exact},
    {"volume", "1 in3", "cm3", 16.387064L, Exact},
    {"volume", "1 ft3", "l", 28.316846592L, Exact},
    {"volume", "1 bu", "l", 35.23907016688L, Exact},
    {"volume", "1 dry pt", "l", 0.5506104713575L, Exact},
    {"volume", "1 pt UK", "l", 0.56826125L, Exact},
    {"volume", "1 ac ft", "m³", 1233.48183754752L, Exact},
    {"volume", "1 ml", "cm3", 1.0L, Exact},
    {"volume", "1 cup legal", "ml", 240.0L, Exact},
    {"volume", "1 EL", "ml", 15.0L, Exact},
    {"volume", "1 bbl dry", "in3", 7056.0L, Exact},
    {"volume", "1 mi3", "km3", 4.168181825440579584L, Exact},
    {"volume", "1 cup UK", "ml", 284.130625L, Exact},
    {"volume", "1 bottle", "l", 0.75L, Exact},
    {"volume", "1 Ml", "m³", 1000.0L, Exact},
    {"volume", "1 ML", "l", 1e6L, Exact},
    {"volume", "2 liters", "ml", 2000.0L, Exact},
    {"volume", "1 fl. oz.", "ml", 29.5735295625L, Exact},
    {"volume", "1 imperial pint", "ml", 568.26125L, Exact},
    {"volume", "1 gallon", "l", 3.785411784L, Exact},
    // Mass
    {"mass", "1 lb", "kg", 0.45359237L, Exact},
    {"mass", "1 oz", "g", 28.349523125L, Exact},
    {"mass", "1 gr", "mg", 64.79891L, Exact},
    {"mass", "1 dr", "g", 1.7718451953125L, Exact},
    {"mass", "1 st", "kg", 6.35029318L, Exact},
    {"mass", "1 cwt", "kg", 45.359237L, Exact},
    {"mass", "1 ton", "kg", 907.18474L, Exact},
    {"mass", "1 ton UK", "kg", 1016.0469088L, Exact},
    {"mass", "1 t", "lb", 1000.0L / Pound, Exact},
    {"mass", "1 oz t", "g", 31.1034768L, Exact},
    {"mass", "1 dwt", "g", 1.55517384L, Exact},
    {"mass", "1 lb ap", "g", 373.2417216L, Exact},
    {"mass", "1 ct", "mg", 200.0L, Exact},
    {"mass", "1 Da", "kg", 1.66053906892e-27L, Exact},
    {"mass", "1 slug", "kg", Pound * Gravity / Foot, Exact},
    {"mass", "1 Pfd", "g", 500.0L, Exact},
    {"mass", "1 m_e", "kg", 9.1093837139e-31L, Exact},
    {"mass", "1 m_p", "kg", 1.67262192595e-27L, Exact},
    {"mass", "1 Mg", "t", 1.0L, Exact},
    {"mass", "5 kilos", "kg", 5.0L, Exact},
    {"mass", "2 pounds", "kg", 0.90718474L, Exact},
    {"mass", "3 ounces", "g", 85.048569375L, Exact},
    {"mass", "2 tonnes", "kg", 2000.0L, Exact},
    {"mass", "1 lbs.", "oz", 16.0L, Exact},
    // Time
    {"time", "1 h", "s", 3600.0L, Exact},
    {"time", "1 d", "h", 24.0L, Exact},
    {"time", "1 wk", "h", 168.0L, Exact},
    {"time", "1 yr", "d", 365.2425L, Exact},
    {"time", "1 a_j", "s", 31557600.0L, Exact},
    {"time", "1 ms", "µs", 1000.0L, Exact},
    {"time", "1 d_sid", "s", 86164.0905L, Exact},
    {"time", "1 shake", "ns", 10.0L, Exact},
    {"time", "2 hours", "min", 120.0L, Exact},
    {"time", "3 weeks", "d", 21.0L, Exact},
    {"time", "1 year", "d", 365.2425L, Exact},
    {"time", "2 Stunden", "min", 120.0L, Exact},
    {"time", "90 Sekunden", "min", 1.5L, Exact},
    // Speed
    {"speed", "65 mph", "km/h", 104.60736L, Exact},
    {"speed", "1 mph", "m/s", 0.44704L, Exact},
    {"speed", "1 kn", "km/h", 1.852L, Exact},
    {"speed", "1 kn", "m/s", 1852.0L / 3600.0L, Exact},
    {"speed", "1 ft/s", "m/s", 0.3048L, Exact},
    {"speed", "100 km/h", "m/s", 100.0L / 3.6L, Exact},
    {"speed", "1 c0", "km/s", 299792.458L, Exact},
    {"speed", "10 kts", "km/h", 18.52L, Exact},
    {"speed", "1 kt", "m/s", 1852.0L / 3600.0L, Exact},
    {"speed", "60 miles per hour", "km/h", 96.56064L, Exact},
    // Acceleration
    {"acceleration", "1 g0", "m/s²", 9.80665L, Exact},
    {"acceleration", "1 g0", "ft/s²", Gravity / Foot, Exact},
    {"acceleration", "1 galileo", "m/s²", 0.01L, Exact},
    {"acceleration", "1 mGal", "m/s²", 1e-5L, Exact},
    // Temperature: SI Brochure 2.3.1, NIST SP 811 B.9
    {"temperature", "350 °F", "°C", (350.0L - 32.0L) * 5.0L / 9.0L, Exact},
    {"temperature", "0 °C", "K", 273.15L, Exact},
    {"temperature", "100 °C", "°F", 212.0L, Exact},
    {"temperature", "-40 °F", "°C", -40.0L, Exact},
    {"temperature", "0 K", "°F", -459.67L, Exact},
    {"temperature", "491.67 °R", "K", 273.15L, Exact},
    {"temperature", "37 degC", "degF", 98.6L, Exact},
    {"temperature", "80 °Ré", "°C", 100.0L, Exact},
    {"temperature", "33 °N", "°C", 100.0L, Exact},
    {"temperature", "60 °Rø", "°C", 100.0L, Exact},
    {"temperature", "0 °De", "°C", 100.0L, Exact},
    {"temperature", "150 °De", "K", 273.15L, Exact},
    {"temperature", "212 ºF", "°C", 100.0L, Exact},
    {"temperature", "50 deg F", "K", 283.15L, Exact},
    {"temperature", "300 °K", "°C", 26.85L, Exact},
    {"temperature", "100 celsius", "fahrenheit", 212.0L, Exact},
    {"temperature", "1 MK", "K", 1e6L, Exact},
    // Temperature differences: no offsets (SI Brochure 2.3.1, NIST SP 811 B.9)
    {"tempdiff", "1 Δ°F", "ΔK", 5.0L / 9.0L, Exact},
    {"tempdiff", "9 Δ°F", "Δ°C", 5.0L, Exact},
    {"tempdiff", "1 Δ°C", "ΔK", 1.0L, Exact},
    {"tempdiff", "1 Δ°R", "Δ°F", 1.0L, Exact},
    {"tempdiff", "4 Δ°Ré", "ΔK", 5.0L, Exact},
    {"tempdiff", "18 delta degF", "delta K", 10.0L, Exact},
    // Pressure
    {"pressure", "1 atm", "Pa", 101325.0L, Exact},
    {"pressure", "1 bar", "kPa", 100.0L, Exact},
    {"pressure", "1 hPa", "mbar", 1.0L, Exact},
    {"pressure", "1 psi", "Pa", PoundForce / (Inch * Inch), Exact},
    {"pressure", "1 ksi", "MPa", PoundForce / (Inch * Inch) / 1000.0L, Exact},
    {"pressure", "1 Torr", "Pa", 101325.0L / 760.0L, Exact},
    {"pressure", "1 mmHg", "Pa", 133.322387415L, Exact},
    {"pressure", "1 inHg", "Pa", 25.4L * 133.322387415L, Exact},
    {"pressure", "1 at", "Pa", 98066.5L, Exact},
    {"pressure", "1 mmH2O", "Pa", 9.80665L, Exact},
    {"pressure", "1 inH2O", "Pa", 249.08891L, Exact},
    {"pressure", "1 tsi", "MPa", 2240.0L * PoundForce / (Inch * Inch) / 1e6L, Exact},
    {"pressure", "1 mPa", "Pa", 0.001L, Exact},
    {"pressure", "1 kg/cm2", "bar", 0.980665L, Exact},
    {"pressure", "1013.25 mb", "atm", 1.0L, Exact},
    // Energy
    {"energy", "1 cal", "J", 4.184L, Exact},
    {"energy", "1 kcal", "kJ", 4.184L, Exact},
    {"energy", "1 cal IT", "J", 4.1868L, Exact},
    {"energy", "1 BTU", "J", 1055.05585262L, Exact},
    {"energy", "1 BTU th", "J", 4.184L * 453.59237L * 5.0L / 9.0L, Exact},
    {"energy", "1 kWh", "MJ", 3.6L, Exact},
    {"energy", "1 eV", "J", 1.602176634e-19L, Exact},
    {"energy", "1 erg", "J", 1e-7L, Exact},
    {"energy", "1 ft·lbf", "J", Foot * PoundForce, Exact},
    {"energy", "1 thm", "MJ", 105.506L, Exact},
    {"energy", "1 t TNT", "GJ", 4.184L, Exact},
    {"energy", "1 hph", "MJ", 1980000.0L * Foot * PoundForce / 1e6L, Exact},
    {"energy", "1 Eh", "eV", 27.211386245981L, Rounded},
    {"energy", "1 Eh", "J", 4.3597447222060e-18L, Exact},
    {"energy", "1 Ry", "eV", 13.605693122990L, Rounded},
    {"energy", "1 thermie", "MJ", 4.1855L, Exact},
    {"energy", "1 Cal", "J", 4184.0L, Exact},
    {"energy", "2000 Cal", "MJ", 8.368L, Exact},
    {"energy", "1 mJ", "J", 0.001L, Exact},
    {"energy", "1 mWh", "J", 3.6L, Exact},
    {"energy", "1 meV", "eV", 0.001L, Exact},
    {"energy", "1 kW h", "kWh", 1.0L, Exact},
    {"energy", "1 ft-lb", "J", Foot * PoundForce, Exact},
    // Power
    {"power", "1 hp", "W", 550.0L * Foot * PoundForce, Exact},
    {"power", "1 PS", "W", 735.49875L, Exact},
    {"power", "100 PS", "kW", 73.549875L, Exact},
    {"power", "1 BTU/h", "W", BtuIT / 3600.0L, Exact},
    {"power", "1 TR", "kW", 12000.0L * BtuIT / 3600.0L / 1000.0L, Exact},
    {"power", "1 hp(E)", "W", 746.0L, Exact},
    // Force
    {"force", "1 lbf", "N", 4.4482216152605L, Exact},
    {"force", "1 kgf", "N", 9.80665L, Exact},
    {"force", "1 dyn", "N", 1e-5L, Exact},
    {"force", "1 pdl", "N", 0.138254954376L, Exact},
    {"force", "1 kip", "kN", 4.4482216152605L, Exact},
    {"force", "1 daN", "N", 10.0L, Exact},
    {"force", "1 daN", "kgf", 10.0L / 9.80665L, Exact},
    {"force", "1 MN", "kN", 1000.0L, Exact},
    // Torque
    {"torque", "1 lbf·ft", "N·m", Foot * PoundForce, Exact},
    {"torque", "1 lbf in", "N·m", Inch * PoundForce, Exact},
    {"torque", "1 oz·in", "N·m", Inch * PoundForce / 16.0L, Exact},
    {"torque", "1 kgf·m", "N·m", 9.80665L, Exact},
    {"torque", "1 lb-ft", "N·m", Foot * PoundForce, Exact},
    {"torque", "12 in-lb", "lbf·ft", 1.0L, Exact},
    // Angle
    {"angle", "180 °", "rad", Pi, Exact},
    {"angle", "1 rad", "°", 180.0L / Pi, Exact},
    {"angle", "1 rev", "°", 360.0L, Exact},
    {"angle", "1 gon", "°", 0.9L, Exact},
    {"angle", "1 '", "\"", 60.0L, Exact},
    {"angle", "1 mil NATO", "°", 360.0L / 6400.0L, Exact},
    // Solid angle
    {"solidangle", "1 sp", "sr", 4.0L * Pi, Exact},
    {"solidangle", "1 sr", "deg²", (180.0L / Pi) * (180.0L / Pi), Exact},
    // Frequency and rotational speed
    {"frequency", "1 MHz", "kHz", 1000.0L, Exact},
    {"frequency", "60 cpm", "Hz", 1.0L, Exact},
    {"frequency", "1 mHz", "Hz", 0.001L, Exact},
    {"rotation", "60 rpm", "r/s", 1.0L, Exact},
    {"rotation", "1 rad/s", "rpm", 60.0L / (2.0L * Pi), Exact},
    {"rotation", "1 °/s", "rpm", 1.0L / 6.0L, Exact},
    // Data size and rate: IEC 80000-13
    {"datasize", "1 GiB", "MB", 1073.741824L, Exact},
    {"datasize", "1 KiB", "B", 1024.0L, Exact},
    {"datasize", "1 B", "bit", 8.0L, Exact},
    {"datasize", "1 TB", "GiB", 1e12L / 1073741824.0L, Exact},
    {"datasize", "1 Mbit", "kB", 125.0L, Exact},
    {"datarate", "1 Gbit/s", "MB/s", 125.0L, Exact},
    {"datarate", "8 Mbps", "MB/s", 1.0L, Exact},
    {"datarate", "1 MiB/s", "kbit/s", 8388.608L, Exact},
    {"datasize", "1 Mb", "kB", 125.0L, Exact},
    {"datasize", "1 Gb", "MB", 125.0L, Exact},
    {"datarate", "100 Mb/s", "MB/s", 12.5L, Exact},
    // Density and flows
    {"density", "1 g/cm3", "kg/m3", 1000.0L, Exact},
    {"density", "1 lb/ft3", "kg/m3", Pound / (Foot * Foot * Foot), Exact},
    {"density", "1 lb/gal", "kg/l", Pound / 3.785411784L, Exact},
    {"volumeflow", "1 gpm", "l/min", 3.785411784L, Exact},
    {"volumeflow", "1 cfm", "l/s", 0.4719474432L, Exact},
    {"volumeflow", "1 m3/h", "l/min", 1000.0L / 60.0L, Exact},
    {"volumeflow", "1 bbl/d", "l/d", 158.987294928L, Exact},
    {"massflow", "1 lb/h", "kg/h", 0.45359237L, Exact},
    {"massflow", "1 t/h", "kg/s", 1000.0L / 3600.0L, Exact},
    {"fueleconomy", "1 mpg", "km/l", 1.609344L / 3.785411784L, Exact},
    {"fueleconomy", "1 mpg UK", "km/l", 1.609344L / 4.54609L, Exact},
    {"fueleconomy", "1 km/l", "mpg", 3.785411784L / 1.609344L, Exact},
    // Electricity and magnetism: SI Brochure, NIST SP 811 B.8 (CGS units)
    {"charge", "1 Ah", "C", 3600.0L, Exact},
    {"charge", "1 mAh", "C", 3.6L, Exact},
    {"charge", "1 qe", "C", 1.602176634e-19L, Exact},
    {"charge", "1 statC", "C", 1.0L / (10.0L * Light), Exact},
    {"charge", "1 faraday", "C", 96485.33212331001L, Exact},
    {"current", "1 mA", "µA", 1000.0L, Exact},
    {"current", "1 abA", "A", 10.0L, Exact},
    {"voltage", "1 kV", "V", 1000.0L, Exact},
    {"voltage", "1 statV", "V", 299.792458L, Exact},
    {"voltage", "1 MV", "kV", 1000.0L, Exact},
    {"current", "1 MA", "kA", 1000.0L, Exact},
    {"resistance", "1 kΩ", "Ω", 1000.0L, Exact},
    {"resistance", "1 Mohm", "kohm", 1000.0L, Exact},
    {"resistance", "1 statohm", "Ω", 898755178736.8L, Exact},
    {"resistance", "1 kiloohm", "Ω", 1000.0L, Exact},
    {"resistance", "1 megaohm", "kΩ", 1000.0L, Exact},
    {"resistance", "1 mΩ", "Ω", 0.001L, Exact},
    {"conductance", "1 mS", "S", 0.001L, Exact},
    {"conductance", "1 mho", "S", 1.0L, Exact},
    {"capacitance", "1 uF", "pF", 1e6L, Exact},
    {"capacitance", "1 statF", "pF", 1e12L / 898755178736.8L, Exact},
    {"inductance", "1 mH", "µH", 1000.0L, Exact},
    {"inductance", "1 abH", "nH", 1.0L, Exact},
    {"magneticflux", "1 Mx", "Wb", 1e-8L, Exact},
    {"magneticflux", "1 unit pole", "Wb", 4e-8L * Pi, Exact},
    {"fluxdensity", "1 Gs", "mT", 0.1L, Exact},
    {"fluxdensity", "1 γ", "nT", 1.0L, Exact},
    {"fluxdensity", "1 G", "mT", 0.1L, Exact},
    {"fluxdensity", "1 kG", "T", 0.1L, Exact},
    {"fluxdensity", "1 mG", "µT", 0.1L, Exact},
    {"magneticfield", "1 Oe", "A/m", 1000.0L / (4.0L * Pi), Exact},
    {"electricfield", "1 kV/mm", "V/m", 1e6L, Exact},
    {"electricfield", "1 V/in", "V/m", 1.0L / Inch, Exact},
    // Light and radiation
    {"luminousintensity", "1 kcd", "cd", 1000.0L, Exact},
    {"luminousflux", "1 lW", "lm", 683.0L, Exact},
    {"luminance", "1 fL", "cd/m2", 1.0L / (Pi * Foot * Foot), Exact},
    {"luminance", "1 sb", "cd/m2", 10000.0L, Exact},
    {"luminance", "1 La", "cd/m2", 10000.0L / Pi, Exact},
    {"illuminance", "1 fc", "lx", 1.0L / (Foot * Foot), Exact},
    {"illuminance", "1 phot", "lx", 10000.0L, Exact},
    {"radioactivity", "1 Ci", "GBq", 37.0L, Exact},
    {"radioactivity", "1 µCi", "kBq", 37.0L, Exact},
    {"radioactivity", "1 mBq", "Bq", 0.001L, Exact},
    {"absorbeddose", "1 rd", "mGy", 10.0L, Exact},
    {"absorbeddose", "1 erg/g", "Gy", 1e-4L, Exact},
    {"equivalentdose", "1 rem", "mSv", 10.0L, Exact},
    {"equivalentdose", "100 mrem", "mSv", 1.0L, Exact},
    {"exposure", "1 R", "C/kg", 2.58e-4L, Exact},
    // Dose rates: 1 rad = 0.01 Gy, 1 rem = 0.01 Sv (NIST SP 811 B.8)
    {"absorbeddoserate", "1 Gy/min", "Gy/h", 60.0L, Exact},
    {"absorbeddoserate", "1 rd/h", "mGy/h", 10.0L, Exact},
    {"absorbeddoserate", "1 µGy/h", "nGy/h", 1000.0L, Exact},
    {"absorbeddoserate", "3600 Gy/h", "Gy/s", 1.0L, Exact},
    {"equivalentdoserate", "1 mSv/h", "µSv/h", 1000.0L, Exact},
    {"equivalentdoserate", "1 rem/h", "mSv/h", 10.0L, Exact},
    {"equivalentdoserate", "100 mrem/h", "mSv/h", 1.0L, Exact},
    {"equivalentdoserate", "1 Sv/h", "Sv/s", 1.0L / 3600.0L, Exact},
    {"equivalentdoserate", "1 mSv/a", "nSv/h", 1e6L / 8766.0L, Exact},
    // Chemistry
    {"amount", "1 lbmol", "mol", 453.59237L, Exact},
    {"amount", "1 entities", "mol", 1.0L / 6.02214076e23L, Exact},
    {"concentration", "1 mol/l", "mol/m3", 1000.0L, Exact},
    {"concentration", "1 µmol/l", "nmol/l", 1000.0L, Exact},
    {"catalytic", "1 U", "nkat", 1000.0L / 60.0L, Exact},
    {"concentration", "5 mM", "µmol/l", 5000.0L, Exact},
    // Ratios: 1 % = 0.01, 1 ‰ = 0.001 (ISO 80000-1)
    {"ratio", "1 ppm", "ratio", 1e-6L, Exact},
    {"ratio", "1 %", "‰", 10.0L, Exact},
    {"ratio", "1 ‰", "ppm", 1000.0L, Exact},
    {"ratio", "1 ppb", "ppm", 0.001L, Exact},
    {"ratio", "1 ‱", "%", 0.01L, Exact},
    {"ratio", "0.25 fraction", "%", 25.0L, Exact},
    // Viscosity
    {"dynviscosity", "1 cP", "mPa·s", 1.0L, Exact},
    {"dynviscosity", "1 P", "Pa·s", 0.1L, Exact},
    {"dynviscosity", "1 reyn", "Pa·s", PoundForce / (Inch * Inch), Exact},
    {"dynviscosity", "1 lb/(ft·s)", "Pa·s", Pound / Foot, Exact},
    {"kinviscosity", "1 cSt", "mm2/s", 1.0L, Exact},
    {"kinviscosity", "1 stokes", "m2/s", 1e-4L, Exact},
    {"kinviscosity", "1 ft2/s", "m2/s", 0.09290304L, Exact},
    // Material properties
    {"areadensity", "1 t/ha", "kg/m2", 0.1L, Exact},
    {"areadensity", "1 oz/yd2", "g/m2", 28.349523125L / 0.83612736L, Exact},
    {"lineardensity", "1 den", "tex", 1.0L / 9.0L, Exact},
    {"lineardensity", "1 tex", "kg/m", 1e-6L, Exact},
    {"lineardensity", "1 lb/ft", "kg/m", Pound / Foot, Exact},
    {"specificenergy", "1 BTU/lb", "kJ/kg", 2.326L, Exact},
    {"specificenergy", "1 kWh/kg", "MJ/kg", 3.6L, Exact},
    {"specificheat", "1 BTU/(lb·°F)", "J/(kg·K)", 4186.8L, Exact},
    {"specificheat", "1 cal/(g·°C)", "kJ/(kg·K)", 4.184L, Exact},
    {"thermalconductivity", "1 BTU/(h·ft·°F)", "W/(m·K)", BtuIT / 3600.0L / Foot * 1.8L, Exact},
    {"thermalconductivity", "1 kcal/(h·m·°C)", "W/(m·K)", 1.163L, Exact},
    {"surfacetension", "1 dyn/cm", "mN/m", 1.0L, Exact},
    {"surfacetension", "1 lbf/in", "N/m", PoundForce / Inch, Exact},
    {"irradiance", "1 BTU/(h·ft²)", "W/m2", BtuIT / 3600.0L / (Foot * Foot), Exact},
    {"irradiance", "1 mW/cm2", "W/m2", 10.0L, Exact},
    // Counts
    {"count", "1 gross", "pcs", 144.0L, Exact},
    {"count", "1 Schock", "doz", 5.0L, Exact},
    {"count", "1 ream", "pcs", 500.0L, Exact},
    // Currencies: ECB reference rates of 2026-05-28; the euro's predecessors
    // at their irrevocable rates (Council Regulation (EC) No 2866/98 and its
    // amendments)
    {"currencies", "100 USD", "EUR", 100.0L / 1.1617L, Exact},
    {"currencies", "1 EUR", "JPY", 185.24L, Exact},
    {"currencies", "1 GBP", "USD", 1.1617L / 0.86665L, Exact},
    {"currencies", "1 BGN", "EUR", 1.0L / 1.95583L, Exact},
    {"currencies", "100 DEM", "EUR", 51.129188119621848L, Exact},
    {"currencies", "1 EUR", "FRF", 6.55957L, Exact},
    {"currencies", "1 DEM", "FRF", 6.55957L / 1.95583L, Exact},
    {"currencies", "1000 ITL", "EUR", 1000.0L / 1936.27L, Exact},
    {"currencies", "1 IEP", "EUR", 1.0L / 0.787564L, Exact},
    {"currencies", "1 EUR", "ATS", 13.7603L, Exact},
    {"currencies", "1 EUR", "GRD", 340.75L, Exact},
    {"currencies", "1 HRK", "EUR", 1.0L / 7.5345L, Exact},
    {"currencies", "1 LVL", "EUR", 1.0L / 0.702804L, Exact},
    {"currencies", "1 BGN", "DEM", 1.0L, Exact},
    {"currencies", "1 LUF", "BEF", 1.0L, Exact},
};
// clang-format on

} // namespace

class TestReferenceConversions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertsToThePublishedValue_data();
    void convertsToThePublishedValue();

private:
    std::unique_ptr<Catalogue> FCatalogue;
};

void TestReferenceConversions::initTestCase()
{
    FCatalogue = Shipped::load();
    QVERIFY2(FCatalogue->count() > 0, "data/units.xml could not be read");
}

void TestReferenceConversions::convertsToThePublishedValue_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(References)); ++i)
        QTest::newRow(qPrintable(Shipped::referenceRowName(References[i]))) << i;
}

void TestReferenceConversions::convertsToThePublishedValue()
{
    QFETCH(int, row);
    const QString failure = Shipped::referenceFailure(*FCatalogue, References[row]);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_GUILESS_MAIN(TestReferenceConversions)
#include "tst_reference_conversions.moc"
