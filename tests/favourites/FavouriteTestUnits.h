// Units of the favourites tests, with English and German names: a German
// name outside every 8-bit code page ("Polnischer Złoty"), a name with an
// accelerator sign ("A&b"), a name with "->" in it, and a name whose
// Windows-1252 form is not Latin-1 ("€ cent").
#pragma once

#include "common/EngineFixture.h"

inline QByteArray favouriteTestUnits()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<units>
  <class id="length">
    <name lang="en">Length</name><name lang="de">Länge</name>
    <unit id="m"><name lang="en">metre</name><name lang="de">Meter</name><abbr>m</abbr><definition>1</definition><base/><common/></unit>
    <unit id="ft"><name lang="en">foot</name><name lang="de">Fuß</name><abbr>ft</abbr><definition>0.3048 m</definition><common/></unit>
    <unit id="ab"><name lang="en">A&amp;b</name><abbr>ab</abbr><definition>2 m</definition></unit>
    <unit id="arrow"><name lang="en">left->right</name><definition>3 m</definition></unit>
  </class>
  <class id="mass">
    <name lang="en">Mass</name><name lang="de">Masse</name>
    <unit id="kg"><name lang="en">kilogram</name><name lang="de">Kilogramm</name><abbr>kg</abbr><definition>1</definition><base/><common/></unit>
    <unit id="lb"><name lang="en">pound</name><name lang="de">Pfund</name><abbr>lb</abbr><definition>0.45359237 kg</definition><common/></unit>
  </class>
  <class id="currencies">
    <name lang="en">Currencies</name><name lang="de">Währungen</name>
    <unit id="EUR"><name lang="en">euro</name><name lang="de">Euro</name><abbr>EUR</abbr><definition>1</definition><base/><common/></unit>
    <unit id="PLN"><name lang="en">Polish zloty</name><name lang="de">Polnischer Złoty</name><abbr>PLN</abbr><definition>0.25 EUR</definition><common/></unit>
    <unit id="cent"><name lang="en">€ cent</name><definition>0.01 EUR</definition></unit>
  </class>
</units>
)";
}
