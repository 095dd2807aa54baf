// A physical dimension: the exponents of the seven SI base quantities plus
// plane angle and information, written "L T-1" or "M L2 T-2" ("1" for a
// dimensionless quantity).
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace quorvix {

class Dimension
{
public:
    // Length, mass, time, electric current, temperature, amount of
    // substance, luminous intensity, plane angle, information.
    static constexpr std::array<char16_t, 9> Symbols = {u'L', u'M', u'T', u'I', u'Θ',
                                                        u'N', u'J', u'A', u'B'};

    // Reads "L T-1", "M L^2 T^-2" or "1"; none for text that fits no symbol.
    static std::optional<Dimension> fromText(QStringView text);
    // The canonical writing, symbols in the order above: "L T-1", "1".
    QString text() const;

    Dimension times(const Dimension &other) const;
    Dimension power(int exponent) const;
    bool operator==(const Dimension &) const = default;

private:
    std::array<int, Symbols.size()> m_exponents{};
};

} // namespace quorvix
