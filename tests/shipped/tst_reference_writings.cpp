// The units and writings users type that other converters accept: bit
// symbols beside byte symbols, flows combined from listed units, qualified
// gallons, plurals in English and German. Each row against a published
// value: the SI Brochure (9th edition; 8th for the are), NIST SP 811 (2008)
// appendix B, NIST Handbook 44 appendix C, IEC 80000-13, ISO 80000-3 and
// the UK Weights and Measures Act 1985.
#include "ReferenceTableTest.h"

#include <QTest>

namespace {

using Shipped::Reference;

constexpr long double Inch = 0.0254L;
constexpr long double PoundForce = 0.45359237L * 9.80665L;
constexpr long double UsGallonLitres = 3.785411784L;  // HB 44: 231 in³
constexpr long double UkGallonLitres = 4.54609L;      // UK WMA 1985
constexpr long double UsFluidOunceMl = 29.5735295625L; // HB 44: 1/128 gal
constexpr long double UsPintMl = 473.176473L;          // HB 44: 1/8 gal
constexpr long double CubicYard = 0.764554857984L;     // NIST SP 811 B.8, m³
constexpr long double Exact = 1e-12L;
// Half a unit in the last digit of a value printed with seven significant
// digits, relative to the value.
constexpr long double sevenDigits(long double printed)
{
    long double mantissa = printed;
    while (mantissa >= 10.0L)
        mantissa /= 10.0L;
    while (mantissa < 1.0L)
        mantissa *= 10.0L;
    return 0.5e-6L / mantissa;
}

// clang-format off
const Reference References[] = {
    // Bits beside bytes, symbols in their case: IEC 80000-13
    {"datasize", "1 Kib", "bit", 1024.0L, Exact},
    {"datasize", "1 KiB", "bit", 8192.0L, Exact},
    {"datasize", "16 b", "B", 2.0L, Exact},
    {"datasize", "1 Mib", "Kib", 1024.0L, Exact},
    {"datasize", "1 Tib", "Gib", 1024.0L, Exact},
    {"datasize", "1 Gb", "Mb", 1000.0L, Exact},
    {"datarate", "1000 b/s", "kbit/s", 1.0L, Exact},
    // Units: SI Brochure table 8 (minute, hour, day, nautical mile), NIST SP 811 B.8
    {"energy", "1 Wmin", "J", 60.0L, Exact},
    {"energy", "1 US therm", "MJ", 105.4804L, Exact},
    {"volume", "1 Gl", "m³", 1e6L, Exact},
    {"volumeflow", "365.25 m³/a", "m³/d", 1.0L, Exact},
    {"volumeflow", "1 l/a", "l/d", 1.0L / 365.25L, Exact},
    {"radioactivity", "1 Rd", "MBq", 1.0L, Exact},
    {"area", "1 nmi²", "m²", 1852.0L * 1852.0L, Exact},
    {"speed", "1 in/h", "mm/h", 25.4L, Exact},
    {"volumeflow", "1 km3/s", "l/s", 1e12L, Exact},
    {"volumeflow", "1 km³/h", "m³/s", 1e9L / 3600.0L, Exact},
    {"volumeflow", "1 yd3/h", "m3/min", CubicYard / 60.0L, Exact},
    {"volumeflow", "1 yd³/min", "m³/h", CubicYard * 60.0L, Exact},
    {"volumeflow", "1 fl oz/s", "m3/min", UsFluidOunceMl * 60e-6L, Exact},
    {"volumeflow", "1 fl oz/h", "ml/h", UsFluidOunceMl, Exact},
    {"volumeflow", "1 pt/min", "l/min", UsPintMl / 1000.0L, Exact},
    {"volumeflow", "1 pt/s", "ml/s", UsPintMl, Exact},
    // Writings: NIST SP 811 B.8 and B.9, HB 44 C, UK WMA 1985, ISO 80000-3
    {"tempdiff", "9 delta_degF", "ΔK", 5.0L, Exact},
    {"tempdiff", "1 delta_degC", "ΔK", 1.0L, Exact},
    {"volume", "1 fl-oz", "ml", UsFluidOunceMl, Exact},
    {"energy", "1 ft-lb", "J", 0.3048L * PoundForce, Exact},
    {"length", "1 ft-us", "m", 1200.0L / 3937.0L, Exact},
    {"mass", "1 short tn", "kg", 907.18474L, Exact},
    {"volume", "1 gal (U.S.)", "l", UsGallonLitres, Exact},
    {"volume", "1 gal (US)", "l", UsGallonLitres, Exact},
    {"volume", "1 gal (imp.)", "l", UkGallonLitres, Exact},
    {"volume", "1 gal imperial", "l", UkGallonLitres, Exact},
    {"fueleconomy", "35.3 mpg (imperial)", "km/l", 35.3L * 1.609344L / UkGallonLitres, Exact},
    {"fueleconomy", "1 mpg (imp.)", "km/l", 1.609344L / UkGallonLitres, Exact},
    {"fueleconomy", "1 mpg (U.S.)", "km/l", 1.609344L / UsGallonLitres, Exact},
    {"power", "1 tonrefrigeration", "W", 12000.0L * 1055.05585262L / 3600.0L, Exact},
    {"length", "3 dekameters", "m", 30.0L, Exact},
    {"volumeflow", "24 L/day", "l/h", 1.0L, Exact},
    {"power", "4 joule / second", "W", 4.0L, Exact},
    {"speed", "1 meter/second", "km/h", 3.6L, Exact},
    {"pressure", "1 N/m²", "Pa", 1.0L, Exact},
    {"pressure", "1 lbf/in²", "Pa", PoundForce / (Inch * Inch), Exact},
    {"acceleration", "981 cm/s²", "m/s²", 9.81L, Exact},
    {"angle", "100 grad", "°", 90.0L, Exact},
    {"angle", "9 Grad", "gon", 10.0L, Exact},
    {"temperature", "32 F", "°C", 0.0L, Exact},
    {"temperature", "100 C", "K", 373.15L, Exact},
    {"area", "1 a", "m²", 100.0L, Exact},
    {"rotation", "60 rpm", "r/s", 1.0L, Exact},
    {"frequency", "1 Hz", "cpm", 60.0L, Exact},
    // Symbols two units share, settled by the category in view: NIST SP 811
    // B.8 and B.9 (barn, stere, rad, mil, revolution, gal, stokes, phot),
    // UK WMA 1985 (stone of 14 lb)
    {"area", "1 b", "m²", 1e-28L, Exact},
    {"volume", "2 st", "m³", 2.0L, Exact},
    {"mass", "1 st", "lb", 14.0L, Exact},
    {"absorbeddose", "1 rad", "Gy", 0.01L, Exact},
    {"angle", "1 rad", "mrad", 1000.0L, Exact},
    {"angle", "1 mil", "°", 0.05625L, Exact},
    {"length", "1 mil", "in", 0.001L, Exact},
    {"angle", "1 r", "°", 360.0L, Exact},
    {"acceleration", "1 Gal", "m/s²", 0.01L, Exact},
    {"kinviscosity", "1 St", "m²/s", 1e-4L, Exact},
    {"illuminance", "1 ph", "lx", 1e4L, Exact},
    {"mass", "1 AT", "kg", 2.916667e-2L, sevenDigits(2.916667e-2L)},
    // Units of NIST SP 811 B.8 and B.9 (values as printed, 7 digits)
    {"mmf", "1 Gi", "At", 7.957747e-1L, sevenDigits(7.957747e-1L)},
    {"energyarea", "1 langley", "J/m²", 4.184e4L, Exact},
    {"energyarea", "1 BTU/ft²", "J/m²", 1.135653e4L, sevenDigits(1.135653e4L)},
    {"time", "1 hour (sidereal)", "s", 3.590170e3L, sevenDigits(3.590170e3L)},
    {"time", "1 second (sidereal)", "s", 9.972696e-1L, sevenDigits(9.972696e-1L)},
    {"volume", "1 register ton", "m³", 2.831685L, sevenDigits(2.831685L)},
    {"pressure", "1 ftHg", "Pa", 4.063666e4L, sevenDigits(4.063666e4L)},
    {"pressure", "1 inHg (60 °F)", "Pa", 3.37685e3L, Exact},
    {"power", "1 horsepower (water)", "W", 7.46043e2L, Exact},
    {"energy", "1 foot poundal", "J", 4.214011e-2L, sevenDigits(4.214011e-2L)},
    {"density", "1 gr/gal", "mg/l", 1.711806e1L, sevenDigits(1.711806e1L)},
    {"irradiance", "1 W/in²", "W/m²", 1.550003e3L, sevenDigits(1.550003e3L)},
    {"specificenergy", "1 calIT/g", "J/kg", 4.1868e3L, Exact},
    {"length", "1 pica (printer's)", "m", 4.217518e-3L, sevenDigits(4.217518e-3L)},
    // NIST SP 811's writings of listed units: B.8, B.9, HB 44 C, UK WMA 1985
    {"mass", "1 oz (troy)", "g", 31.1034768L, Exact},
    {"mass", "1 hundredweight (long)", "lb", 112.0L, Exact},
    {"volume", "1 liq pt", "ml", UsPintMl, Exact},
    {"volume", "1 fl oz (Imperial)", "ml", UkGallonLitres * 1000.0L / 160.0L, Exact},
    {"energy", "1 kcalIT", "J", 4186.8L, Exact},
    {"energy", "1 Btuth", "J", 1.054350e3L, sevenDigits(1.054350e3L)},
    {"length", "1 ft (U.S. survey)", "m", 1200.0L / 3937.0L, Exact},
    // pint's writings (docs/user/quantity-to.rst: 60 miles/hour = 96.56064 km/hour)
    {"speed", "60 miles/hour", "km/hour", 96.56064L, Exact},
    // Plurals and German words: SI Brochure table 8, HB 44 C, NIST SP 811 B.8
    {"time", "2 hours", "min", 120.0L, Exact},
    {"time", "23 minutes", "s", 1380.0L, Exact},
    {"time", "2 days", "h", 48.0L, Exact},
    {"time", "1 year", "d", 365.2425L, Exact},
    {"time", "2 years", "d", 730.485L, Exact},
    {"time", "2 Stunden", "min", 120.0L, Exact},
    {"time", "3 Minuten", "s", 180.0L, Exact},
    {"time", "10 Sekunden", "ms", 10000.0L, Exact},
    {"time", "5 Tage", "h", 120.0L, Exact},
    {"time", "2 Jahre", "d", 730.485L, Exact},
    {"length", "5 feet", "m", 1.524L, Exact},
    {"length", "3 kilometers", "m", 3000.0L, Exact},
    {"length", "3 kilometres", "m", 3000.0L, Exact},
    {"length", "2 feet (US survey)", "m", 2400.0L / 3937.0L, Exact},
    {"mass", "5 pounds", "kg", 2.26796185L, Exact},
    {"energy", "2 watt-minutes", "J", 120.0L, Exact},
    {"volume", "3 dekaliters", "l", 30.0L, Exact},
    {"volume", "2 gallons (US)", "l", 2.0L * UsGallonLitres, Exact},
    {"volume", "2 Gallonen (britisch)", "l", 2.0L * UkGallonLitres, Exact},
    {"rotation", "3 Umdrehungen pro Minute", "r/s", 0.05L, Exact},
    {"pressure", "4 pounds-force per square inch", "Pa", 4.0L * PoundForce / (Inch * Inch), Exact},
    {"tempdiff", "2 degrees Fahrenheit (difference)", "ΔK", 10.0L / 9.0L, Exact},
    {"speed", "2 Meilen pro Stunde", "km/h", 3.218688L, Exact},
};
// clang-format on

} // namespace

QUORVIX_REFERENCE_TABLE_MAIN(References)
