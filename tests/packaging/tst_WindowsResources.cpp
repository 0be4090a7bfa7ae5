// Reads back the resource file that windres compiled from the generated
// vexo-des.rc and checks the icon and the version block that Windows shows in
// Explorer's properties of vexo-des.exe, field by field.

#include "ByteReader.h"
#include "ResourceFile.h"
#include "VersionInfo.h"

#include <QFile>
#include <QtTest>

using ResourceFile::NameOrId;
using ResourceFile::Resource;

namespace {

constexpr quint16 French = 0x040C; // LANG_FRENCH, SUBLANG_FRENCH
constexpr quint16 CodePage1252 = 1252;
// The project's version in the fixed part's two words.
constexpr quint32 VersionHigh = quint32(VEXO_VERSION_MAJOR) << 16 | VEXO_VERSION_MINOR;
constexpr quint32 VersionLow = quint32(VEXO_VERSION_PATCH) << 16 | VEXO_VERSION_TWEAK;

} // namespace

// initTestCase runs before the other slots and fills the three members, which the tests then only
// read. If it fails, Qt Test runs none of them.
class TestWindowsResources : public QObject {
    Q_OBJECT

private:
    QList<Resource> Resources;
    // StringTable points into this tree, so the tree must not be assigned again once that pointer
    // is set.
    VersionNode Version;
    // The string table "040C04E4", or null when the block lacks it.
    const VersionNode *StringTable = nullptr;

    // The result points into Resources, or is null when nothing matches. The name is compared as a
    // variant, so the number 1 and the text "1" are different names.
    const Resource *Find(quint16 type, const NameOrId &name) const {
        for (const Resource &resource : Resources) {
            if (resource.Type == NameOrId(type) && resource.Name == name)
                return &resource;
        }
        return nullptr;
    }

private slots:
    void initTestCase() {
        QFile file(QStringLiteral(VEXO_RESOURCE_FILE));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        // The parsers report malformed bytes by throwing; catching that here turns it into a
        // failure that carries their message.
        try {
            Resources = ResourceFile::Parse(file.readAll());
            const Resource *version = Find(ResourceFile::RtVersion, quint16(1));
            QVERIFY2(version, "no version resource with id 1");
            Version = ParseVersionInfo(version->Data);
        } catch (const std::exception &error) {
            QFAIL(error.what());
        }
        // A missing table is no failure here: StringTable stays null, so the tests that do not
        // need it still run, and those that do check it first.
        if (const VersionNode *stringFileInfo = Version.Child("StringFileInfo"))
            StringTable = stringFileInfo->Child("040C04E4");
    }

    void HoldsTheIconGroupItsImageAndTheVersionBlockAllInFrench() {
        QStringList found;
        for (const Resource &resource : Resources) {
            found.append(ResourceFile::Describe(resource.Type) + QLatin1Char('/') +
                         ResourceFile::Describe(resource.Name));
            // The language is checked for each resource because the list below shows only types
            // and names.
            QCOMPARE(resource.LanguageId, French);
        }
        // The order is that of texts, not numbers, so "14/..." and "16/1" come before "3/1".
        // Comparing the whole list also catches a resource too many.
        found.sort();
        QCOMPARE(found, QStringList({"14/\"MAINICON\"", "16/1", "3/1"}));
    }

    void IconGroupHasOne32PixelImageWithId1() {
        const Resource *resource = Find(ResourceFile::RtGroupIcon, QStringLiteral("MAINICON"));
        QVERIFY2(resource, "no icon group named MAINICON");
        // ByteReader keeps a reference to the bytes, not a copy; these belong to Resources and
        // outlive it. Each read moves on by its own width, so the checks must follow the order of
        // the fields.
        ByteReader group(resource->Data);
        QCOMPARE(group.U16(), 0); // reserved
        QCOMPARE(group.U16(), 1); // an icon, not a cursor
        QCOMPARE(group.U16(), 1); // one image
        QCOMPARE(group.U8(), 32); // width
        QCOMPARE(group.U8(), 32); // height
        QCOMPARE(group.U8(), 8);  // colour count
        QCOMPARE(group.U8(), 0);  // reserved
        QCOMPARE(group.U16(), 1); // planes
        QCOMPARE(group.U16(), 8); // bits per pixel
        // The image's size in bytes, which the next test finds again as the length of the icon
        // resource itself.
        QCOMPARE(group.U32(), 2216u);
        // This number links the group to its image: it is the name under which the icon resource
        // is looked up.
        QCOMPARE(group.U16(), 1); // the image's resource id
        // The group's header takes 6 bytes and its one entry 14, so the data must end after 20.
        QVERIFY(group.AtEnd());
    }

    void IconImageIsAn8BitBitmapWithItsMask() {
        const Resource *resource = Find(ResourceFile::RtIcon, quint16(1));
        QVERIFY2(resource, "no icon image with id 1");
        const QByteArray &image = resource->Data;
        // The parts add up to this size: 40 bytes of header, 256 colours of 4 bytes (1024), 32 x
        // 32 pixels of one byte (1024) and a mask of one bit per pixel (128) make 2216.
        QCOMPARE(image.size(), 2216);
        ByteReader header(image);
        QCOMPARE(header.U32(), 40u); // BITMAPINFOHEADER
        QCOMPARE(header.U32(), 32u); // width
        QCOMPARE(header.U32(), 64u); // height of the colours and the mask together
        QCOMPARE(header.U16(), 1);   // planes
        QCOMPARE(header.U16(), 8);   // bits per pixel
        QCOMPARE(header.U32(), 0u);  // uncompressed
    }

    void FixedPartGivesVersionsFlagsSystemAndType() {
        QCOMPARE(Version.Key, QStringLiteral("VS_VERSION_INFO"));
        QCOMPARE(Version.Type, 0);
        // The thirteen 32-bit fields read below take 13 x 4 = 52 bytes, so this check also rules
        // out anything left over after the last one.
        QCOMPARE(Version.Value.size(), 52);
        ByteReader fixed(Version.Value);
        QCOMPARE(fixed.U32(), 0xFEEF04BDu); // signature
        QCOMPARE(fixed.U32(), 0x00010000u); // structure version
        // Each version as two 32-bit words of two 16-bit parts, high part first.
        QCOMPARE(fixed.U32(), VersionHigh); // file version
        QCOMPARE(fixed.U32(), VersionLow);
        QCOMPARE(fixed.U32(), VersionHigh); // product version
        QCOMPARE(fixed.U32(), VersionLow);
        QCOMPARE(fixed.U32(), 0x3Fu); // flags mask
        QCOMPARE(fixed.U32(), 0u);    // flags
        QCOMPARE(fixed.U32(), 4u);    // 32-bit Windows
        QCOMPARE(fixed.U32(), 1u);    // an application
        QCOMPARE(fixed.U32(), 0u);    // subtype
        QCOMPARE(fixed.U32(), 0u);    // date, high part
        QCOMPARE(fixed.U32(), 0u);    // date, low part
    }

    void StringTableIsFrenchInCodePage1252() {
        // The keys are compared in stored order, so the two blocks swapped round would fail as
        // well.
        QCOMPARE(Version.ChildKeys(), QStringList({"StringFileInfo", "VarFileInfo"}));
        // Child returns null for a missing key, so this has to come before the pointer is used.
        QVERIFY2(Version.Child("StringFileInfo"), "no StringFileInfo");
        // The table's key is the language and the code page as four hexadecimal digits each: 040C
        // is French and 04E4 is 4 x 256 + 14 x 16 + 4 = 1252.
        QCOMPARE(Version.Child("StringFileInfo")->ChildKeys(), QStringList({"040C04E4"}));
    }

    void StringKeysStandInOrder() {
        QVERIFY2(StringTable, "no string table 040C04E4");
        // The order is the stored one, not alphabetical: Comments comes last. A key missing or
        // added fails here, while the values are left to StringValue.
        QCOMPARE(StringTable->ChildKeys(),
                 QStringList({"CompanyName", "FileDescription", "FileVersion", "InternalName",
                              "LegalCopyright", "LegalTrademarks", "OriginalFilename",
                              "ProductName", "ProductVersion", "Comments"}));
    }

    // One row for each of the ten keys above, so a wrong value is reported under its own key and
    // does not keep the others from being checked.
    void StringValue_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("CompanyName") << "CompanyName" << QString::fromUtf8(VEXO_MAKER_ADDRESS);
        // The text holds an accented letter, so it is decoded from UTF-8 before being compared
        // with the UTF-16 text of the resource.
        QTest::newRow("FileDescription")
            << "FileDescription" << QString::fromUtf8("Des petits dés pour le Vexo...");
        QTest::newRow("FileVersion") << "FileVersion" << QStringLiteral(VEXO_FILE_VERSION);
        QTest::newRow("InternalName") << "InternalName"
                                      << "";
        QTest::newRow("LegalCopyright")
            << "LegalCopyright" << QString::fromUtf8(VEXO_RIGHTS_HOLDER);
        QTest::newRow("LegalTrademarks") << "LegalTrademarks"
                                         << "";
        QTest::newRow("OriginalFilename") << "OriginalFilename"
                                          << "";
        QTest::newRow("ProductName") << "ProductName"
                                     << "";
        // The product version is expected to be the same text as the file version, just as the
        // fixed part repeats the same two words.
        QTest::newRow("ProductVersion") << "ProductVersion" << QStringLiteral(VEXO_FILE_VERSION);
        QTest::newRow("Comments") << "Comments"
                                  << "";
    }

    void StringValue() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QVERIFY2(StringTable, "no string table 040C04E4");
        const VersionNode *string = StringTable->Child(key);
        QVERIFY2(string, qPrintable("no string " + key));
        // The type also decides how the value was read: for type 1 ReadNode takes the stored
        // length as UTF-16 units and doubles it to get bytes.
        QCOMPARE(string->Type, 1);
        // Text drops the closing NULs, so this comparison cannot show whether a terminator was
        // stored; the raw bytes are checked for that afterwards.
        QCOMPARE(string->Text(), value);
        // An empty value is still stored, as its terminator alone.
        QVERIFY(string->Value.endsWith(QByteArray(2, '\0')));
    }

    void TranslationIsFrenchInCodePage1252() {
        const VersionNode *varFileInfo = Version.Child("VarFileInfo");
        QVERIFY2(varFileInfo, "no VarFileInfo");
        QCOMPARE(varFileInfo->ChildKeys(), QStringList({"Translation"}));
        QVERIFY2(varFileInfo->Child("Translation"), "no Translation");
        // The value is a pair of 16-bit numbers, language first, and must name the same pair as
        // the string table's key.
        ByteReader translation(varFileInfo->Child("Translation")->Value);
        QCOMPARE(translation.U16(), French);
        QCOMPARE(translation.U16(), CodePage1252);
        // Nothing may follow the 4 bytes just read, so one translation is declared and no more.
        QVERIFY(translation.AtEnd());
    }
};

// Only a file is read, so the test needs no display.
QTEST_GUILESS_MAIN(TestWindowsResources)
#include "tst_WindowsResources.moc"
