// The window tests' catalogue and states of the two fields over it, for the
// tests of ConversionState without widgets.
#pragma once

#include "app/ConversionState.h"
#include "tst_mainwindow_support.h"

#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace quorvix;

// Something done to a state, giving the texts the fields show after it.
using Operation = std::function<FieldTexts(ConversionState &, const Catalogue &)>;
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(std::optional<QString>)

class ConversionStateFixture
{
protected:
    std::unique_ptr<Catalogue> m_catalogue;

    // Called from initTestCase().
    void setUpCatalogue() { m_catalogue = catalogueFrom(windowTestUnits()); }

    // The unit with this id; none for an empty id.
    const Unit *unit(const QString &id) const
    {
        return id.isEmpty() ? nullptr : unitById(*m_catalogue, id);
    }

    // A state converting between two units of the test catalogue (input
    // and output unit id), both fields empty.
    ConversionState stateWith(const QStringList &units) const
    {
        ConversionState state(*m_catalogue);
        state.chooseCategory(unit(units.at(0))->category(), QString());
        state.chooseInputUnit(unit(units.at(0)), QString());
        state.chooseOutputUnit(unit(units.at(1)), QString());
        return state;
    }

    void compareUnits(const ConversionState &state, const QStringList &units) const
    {
        QCOMPARE(state.inputUnit(), unit(units.at(0)));
        QCOMPARE(state.outputUnit(), unit(units.at(1)));
    }
};
