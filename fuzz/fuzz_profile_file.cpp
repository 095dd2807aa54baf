// Reads the input as a profile file ("quorvix.ini", "*.lng"), writes what
// was read into a new file with the writer, and reads that again: the same
// sections, keys and values must come back. Names are compared as the
// reader's rules say, without regard to ASCII case; the first section of a
// name and the first occurrence of a key in it count.
#include "fuzz/FuzzCheck.h"
#include "platform/ProfileFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <cstddef>
#include <cstdint>

using namespace quorvix;

namespace {

struct Entry
{
    QByteArray key;
    QByteArray value;
};

struct Section
{
    QByteArray name;
    QList<Entry> entries;
};

bool sameName(const QByteArray &a, const QByteArray &b)
{
    return a.toLower() == b.toLower();
}

// Every line a reader could see in the bytes, whether it ends lines at LF
// alone or at CR as well: the header lines among them are the candidates
// for section names, which the reader then confirms.
QList<QByteArray> possibleLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    QByteArray crAsLineEnd = bytes;
    crAsLineEnd.replace('\r', '\n');
    lines += crAsLineEnd.split('\n');
    return lines;
}

// The sections of a file that hold keys, as its reader sees them. (A
// section without keys cannot be written: the writer writes keys.)
QList<Section> readModel(const TProfileFile &file, const QByteArray &bytes)
{
    QList<Section> model;
    for (const QByteArray &line : possibleLines(bytes)) {
        const auto name = ProfileSyntax::SectionName(line);
        if (!name || !file.SectionExists(*name))
            continue;
        const bool known = std::any_of(model.cbegin(), model.cend(),
                                       [&](const Section &s) { return sameName(s.name, *name); });
        if (known)
            continue;
        Section section{*name, {}};
        for (const auto &pair : file.ReadSectionValues(*name)) {
            const bool seen =
                std::any_of(section.entries.cbegin(), section.entries.cend(),
                            [&](const Entry &e) { return sameName(e.key, pair.first); });
            if (!seen)
                section.entries.append({pair.first, pair.second});
        }
        if (!section.entries.isEmpty())
            model.append(section);
    }
    return model;
}

// One line per section and per key, with sections sorted by name, so that
// the order in which a reader happens to meet them plays no part.
QByteArrayList describe(QList<Section> model)
{
    std::sort(model.begin(), model.end(), [](const Section &a, const Section &b) {
        return a.name.toLower() < b.name.toLower();
    });
    QByteArrayList lines;
    for (const Section &section : model) {
        lines << "[" + section.name + "]";
        for (const Entry &entry : section.entries)
            lines << entry.key + "=" + entry.value;
    }
    return lines;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzzFailure("the input file can be written", path);
}

const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    if (!dir.isValid())
        fuzzFailure("a temporary folder can be made", dir.errorString());
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString inputPath = folder().filePath(QStringLiteral("input.ini"));
    const QString outputPath = folder().filePath(QStringLiteral("output.ini"));
    writeFile(inputPath, bytes);
    QFile::remove(outputPath);

    const TProfileFile input(inputPath);
    const QList<Section> model = readModel(input, bytes);

    TProfileFile output(outputPath);
    for (const Section &section : model) {
        for (const Entry &entry : section.entries)
            output.WriteString(section.name, entry.key, entry.value);
    }
    FUZZ_CHECK(output.UpdateFile(), outputPath);

    QFile written(outputPath);
    FUZZ_CHECK(model.isEmpty() || written.open(QIODevice::ReadOnly), outputPath);
    const QByteArray writtenBytes = written.readAll();
    const TProfileFile reread(outputPath);
    const QByteArrayList expected = describe(model);
    const QByteArrayList actual = describe(readModel(reread, writtenBytes));
    FUZZ_CHECK(actual == expected, QStringLiteral("the written file reads back differently, ") +
                                       firstDifference(expected, actual) +
                                       QStringLiteral("\nwritten: ") + visibleBytes(writtenBytes));
    return 0;
}
