/*
 * Checks the update-file format in both directions: qxuprig::buildUpdateFile assembles a byte
 * image from an UpdateParts description, and parseUpdateFile must split it back into the CPU
 * image, the FPGA image and the named files. exampleLayout pins absolute offsets for one known
 * file. accepted runs valid variants through a build-then-parse round trip. refused builds files
 * with forged lengths, counts or truncation and requires the parse to fail. Each *_data function
 * feeds the test of the same name through QFETCH, so column names and types must match on both
 * sides.
 */
#include <QtTest>

#include "qxuprig.h"
#include "updatefile.h"

using qxuprig::UpdateParts;
using qxuprig::pattern;

// Needed so UpdateParts can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(UpdateParts)

namespace {

// The four parts have different sizes (2048, 4096, 300 and 5), so a part read from the wrong
// offset or with the wrong length fails its comparison.
UpdateParts exampleParts()
{
    // A = 4096, B = 2048, n = 2.
    UpdateParts p;
    p.cpu = pattern(2048, 1);
    p.fpga = pattern(4096, 2);
    p.files << qMakePair(QByteArray("logo.ico"), pattern(300, 3)) << qMakePair(QByteArray("ru.loc"), pattern(5, 4));
    return p;
}

} // namespace

class TestUpdateFile : public QObject
{
    Q_OBJECT
private slots:
    void exampleLayout();
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
};

// The body order is CPU image, FPGA image, directory, data, although the
// header names the FPGA length first.
void TestUpdateFile::exampleLayout()
{
    const UpdateParts p = exampleParts();
    const QByteArray content = qxuprig::buildUpdateFile(p);
    // The body starts after a 128-byte header: CPU at 128, FPGA at 128 + 2048 = 2176, and the
    // directory at 2176 + 4096 = 6272.
    QCOMPARE(content.mid(128, 2048), p.cpu);
    QCOMPARE(content.mid(2176, 4096), p.fpga);
    // The first name sits 8 bytes into the directory. The first file's data starts at 6336, so the
    // two entries take 6336 - 6272 = 64 bytes.
    QCOMPARE(content.mid(6272 + 8, 8), QByteArray("logo.ico"));
    QCOMPARE(content.mid(6336, 300), p.files.at(0).second);

    UpdateFile file;
    QVERIFY(parseUpdateFile(content, &file));
    QCOMPARE(file.cpu, p.cpu);
    QCOMPARE(file.fpga, p.fpga);
    QCOMPARE(file.files.size(), 2);
    QCOMPARE(file.files.at(0).name, QStringLiteral("logo.ico"));
    QCOMPARE(file.files.at(0).data, p.files.at(0).second);
    QCOMPARE(file.files.at(1).name, QStringLiteral("ru.loc"));
    QCOMPARE(file.files.at(1).data, p.files.at(1).second);
}

void TestUpdateFile::accepted_data()
{
    QTest::addColumn<UpdateParts>("parts");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QStringList>("names");

    UpdateParts p = exampleParts();
    // The parser must stop at the end of the directory and ignore the 1000 trailing bytes.
    QTest::newRow("extra bytes after the last file") << p << QByteArray(1000, 'z') << QStringList{"logo.ico", "ru.loc"};

    p = exampleParts();
    p.files.clear();
    QTest::newRow("no files") << p << QByteArray() << QStringList();

    p = exampleParts();
    // Exactly 24 characters with no terminator; the second entry checks that the parse still finds
    // the entry that follows.
    p.files = {qMakePair(QByteArray("abcdefghijklmnopqrstuvwx"), pattern(10, 5)),
               qMakePair(QByteArray("next"), pattern(1, 6))};
    QTest::newRow("a 24-byte name without terminator") << p << QByteArray()
                                                       << QStringList{"abcdefghijklmnopqrstuvwx", "next"};

    p = exampleParts();
    // Names come back as QStrings, so the stored bytes must be decoded as UTF-8. A zero-length
    // file is accepted here, although empty images are refused below.
    p.files = {qMakePair(QString::fromUtf8("файл.txt").toUtf8(), pattern(3, 7)),
               qMakePair(QByteArray("empty"), QByteArray())};
    QTest::newRow("UTF-8 name and an empty file") << p << QByteArray()
                                                 << QStringList{QString::fromUtf8("файл.txt"), "empty"};
}

void TestUpdateFile::accepted()
{
    QFETCH(UpdateParts, parts);
    QFETCH(QByteArray, tail);
    QFETCH(QStringList, names);
    UpdateFile file;
    // The tail is appended after building, so nothing in the header accounts for it.
    QVERIFY(parseUpdateFile(qxuprig::buildUpdateFile(parts) + tail, &file));
    QCOMPARE(file.cpu, parts.cpu);
    QCOMPARE(file.fpga, parts.fpga);
    QStringList got;
    for (int i = 0; i < file.files.size(); ++i) {
        got << file.files.at(i).name;
        // Data is compared by index, so the files must come back in directory order.
        QCOMPARE(file.files.at(i).data, parts.files.at(i).second);
    }
    QCOMPARE(got, names);
}

// Refused before anything is sent; each case would otherwise read past the
// content or send an empty image.
void TestUpdateFile::refused_data()
{
    QTest::addColumn<UpdateParts>("parts");
    QTest::addColumn<int>("cut");   // bytes taken off the end

    UpdateParts p = exampleParts();
    QTest::newRow("one byte short") << p << 1;
    p = exampleParts();
    p.files.clear();
    QTest::newRow("images one byte short") << p << 1;
    QTest::newRow("shorter than the header") << UpdateParts() << 0;
    p = UpdateParts();
    p.cpu = pattern(10, 1);
    p.fpga = pattern(10, 1);
    // Cutting 20 bytes removes exactly the size of the two 10-byte images.
    QTest::newRow("header only") << p << 20;

    p = exampleParts();
    // This case and the ones up to the entry count set header values that disagree with the parts
    // actually stored.
    p.fpgaLength = 0xFFFFFFFF;
    QTest::newRow("FPGA length 0xFFFFFFFF") << p << 0;
    p = exampleParts();
    p.cpuLength = 0xFFFFFFFF;
    QTest::newRow("CPU length 0xFFFFFFFF") << p << 0;
    p = exampleParts();
    p.sizes = {300, 0xFFFFFFFF};
    QTest::newRow("file size 0xFFFFFFFF") << p << 0;
    p = exampleParts();
    // 0xFFFFFFFF + 0xFFFFFFFF = 0x1FFFFFFFE, which is 0xFFFFFFFE when truncated to 32 bits. A
    // total kept in 32 bits would therefore look smaller than the data it claims.
    p.sizes = {0xFFFFFFFF, 0xFFFFFFFF};
    QTest::newRow("two sizes that wrap 32 bits") << p << 0;
    p = exampleParts();
    // 65535 entries would need far more directory than the two real entries provide.
    p.count = 0xFFFF;
    QTest::newRow("more entries than the file holds") << p << 0;

    p = exampleParts();
    p.fpga.clear();
    QTest::newRow("empty FPGA image") << p << 0;
    p = exampleParts();
    p.cpu.clear();
    QTest::newRow("empty CPU image") << p << 0;
    p = UpdateParts();
    QTest::newRow("128 bytes, all zero") << p << 0;
}

void TestUpdateFile::refused()
{
    QFETCH(UpdateParts, parts);
    QFETCH(int, cut);
    QByteArray content = qxuprig::buildUpdateFile(parts);
    content.chop(cut);
    UpdateFile file;
    // A sentinel value: a refused parse must leave the output as it was, not half-filled.
    file.cpu = "untouched";
    QVERIFY(!parseUpdateFile(content, &file));
    QCOMPARE(file.cpu, QByteArray("untouched"));
}

QTEST_GUILESS_MAIN(TestUpdateFile)
#include "tst_updatefile.moc"
