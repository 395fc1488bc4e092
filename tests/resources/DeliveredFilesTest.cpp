// The help file and the first-start settings file, as written and as the build places them.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringConverter>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString sourceFile(const char* name) { return QStringLiteral(ORVALE_RESOURCE_SOURCE_DIR "/") + name; }
QString programFile(const char* name) { return QStringLiteral(ORVALE_PROGRAM_DIR "/") + name; }

QSet<QString> matches(const QString& text, const QString& pattern)
{
    QSet<QString> found;
    QRegularExpression re(pattern);
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1));
    return found;
}

TEST(HelpFile, ContentsAndEveryTopicAreReachable)
{
    const QByteArray bytes = readAll(sourceFile("BACCARAT.HLP"));
    ASSERT_FALSE(bytes.isEmpty());
    auto toUtf16 = QStringDecoder(QStringDecoder::Utf8);
    const QString html = toUtf16(bytes);
    EXPECT_FALSE(toUtf16.hasError()) << "the help file is UTF-8";

    const QSet<QString> anchors = matches(html, R"re(<a name="([^"]+)")re");
    const QSet<QString> links = matches(html, R"re(<a href="#([^"]+)")re");
    ASSERT_TRUE(anchors.contains("contents"));
    ASSERT_TRUE(anchors.contains("context-1")) << "the start screen opens context 1";
    // The contents come first, before any topic.
    EXPECT_LT(html.indexOf(R"re(<a name="contents")re"), html.indexOf(R"re(<a name="context-)re"));
    for (const QString& link : links)
        EXPECT_TRUE(anchors.contains(link)) << "link to a missing anchor: " << link.toStdString();
    for (const QString& anchor : anchors)
        if (anchor != "contents") {
            EXPECT_TRUE(links.contains(anchor)) << "topic not in the contents: " << anchor.toStdString();
        }
    // Context numbers are the viewer's only way in: each must be unique and well formed.
    for (const QString& anchor : anchors)
        EXPECT_TRUE(anchor == "contents" || QRegularExpression("^context-[1-9][0-9]*$").match(anchor).hasMatch())
            << anchor.toStdString();
    EXPECT_EQ(html.count(R"re(<a name="context-1")re"), 1);
}

TEST(HelpFile, TellsThePayoutsAndTheDrawingRules)
{
    const QString html = QString::fromUtf8(readAll(sourceFile("BACCARAT.HLP")));
    for (const char* fact : {"0.95 to 1", "8 to 1", "1 to 1", "stays on the table", "draws on 6 or 7",
                             "unless the card is an 8", "$10 to $9990", "1 to 90"})
        EXPECT_TRUE(html.contains(QLatin1String(fact))) << fact;
}

// The settings file as the program's profile reader sees it: sections and keys, with the
// blanks round the value dropped.
QMap<QString, QString> profile(const QByteArray& bytes)
{
    QMap<QString, QString> values;
    QString section;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.mid(1, line.size() - 2);
        else if (const auto eq = line.indexOf('='); eq > 0)
            values.insert(section + '/' + line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return values;
}

TEST(SettingsFile, HoldsTheFirstStartValuesInTheProgramsNumberForm)
{
    const QByteArray bytes = readAll(sourceFile("BACCARAT.INI"));
    const QMap<QString, QString> values = profile(bytes);
    const QMap<QString, QString> expected = {
        {"frmBaccTable/Top", "0"},        {"frmBaccTable/Left", "0"},    {"frmBaccTable/Height", "4905"},
        {"frmBaccTable/Width", "10815"},  {"Misc/UnitValue", "10"},      {"Player1Stats/Stake", "1000"},
        {"Player2Stats/Stake", "1000"},   {"Shoe Size/Decks", "8"},
        // The count and list windows open beside the table, clear of the menus.
        {"frmCardsDealtCount/Top", "1200"}, {"frmCardsDealtCount/Left", "0"},
        {"frmCardsDealt/Top", "1200"},      {"frmCardsDealt/Left", "2250"},
        // The statistics window opens over the table, not over the menu bar.
        {"frmStatistics/Top", "2400"},      {"frmStatistics/Left", "6000"},
    };
    EXPECT_EQ(values, expected);
    // Numbers are written the way the program writes them: a blank before a non-negative one.
    for (const QByteArray& line : bytes.split('\n'))
        if (line.contains('=')) {
            EXPECT_EQ(line.at(line.indexOf('=') + 1), ' ') << line.constData();
        }
    EXPECT_TRUE(bytes.contains("UnitValue= 10\n"));
    // The laid-out table is 10815 x 4905 twips, 721 x 327 pixels.
    EXPECT_EQ(values.value("frmBaccTable/Width").toInt() / 15, 721);
    EXPECT_EQ(values.value("frmBaccTable/Height").toInt() / 15, 327);
}

TEST(DeliveredFiles, BuildPlacesThemInTheProgramFolder)
{
    EXPECT_EQ(readAll(programFile("BACCARAT.HLP")), readAll(sourceFile("BACCARAT.HLP")));
    EXPECT_TRUE(QFile::exists(programFile("BACCARAT.INI")));
}

int runCopyIfMissing(const QString& destination)
{
    QProcess cmake;
    cmake.start(QStringLiteral(ORVALE_CMAKE_COMMAND),
                {"-DSOURCE=" + sourceFile("BACCARAT.INI"), "-DDESTINATION=" + destination, "-P",
                 sourceFile("CopyIfMissing.cmake")});
    if (!cmake.waitForFinished(60000))
        return -1;
    return cmake.exitStatus() == QProcess::NormalExit ? cmake.exitCode() : -1;
}

TEST(DeliveredFiles, SettingsFileIsPlacedOnlyWhereThereIsNone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ini = folder.filePath("bin/BACCARAT.INI");

    ASSERT_EQ(runCopyIfMissing(ini), 0);
    EXPECT_EQ(readAll(ini), readAll(sourceFile("BACCARAT.INI"))) << "placed into a new folder";

    // A user's own settings survive the next build.
    {
        QFile own(ini);
        ASSERT_TRUE(own.open(QIODevice::WriteOnly | QIODevice::Truncate));
        own.write("[Misc]\nUnitValue= 250\n");
    }
    ASSERT_EQ(runCopyIfMissing(ini), 0);
    EXPECT_EQ(readAll(ini), QByteArray("[Misc]\nUnitValue= 250\n"));
}

} // namespace
