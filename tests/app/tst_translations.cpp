// Russian is complete: the Russian translation file has a finished Russian
// form for every text, the sources and forms ask for no text that the
// translation files lack, the window asks for no text that it lacks, and the
// texts of the terminal, the log and the test report reach the translation.
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include "app/mainvek.h"
#include "dialogs/test_class.h"
#include "forms/ui_mainvek.h"
#include "support/testsupport.h"

namespace {

QString builtTranslations()
{
    return qEnvironmentVariable("VEK_TEST_BINARY_DIR") + QStringLiteral("/translations");
}

struct Entry
{
    QString context;
    QString source;
    QString comment; // tells apart two texts with the same source
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished one
};

QList<Entry> readTranslationFile(const QString &path)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entry = Entry();
            entry.context = context;
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            entries.append(entry);
        }
    }
    return entries;
}

QSet<QString> keys(const QList<Entry> &entries)
{
    QSet<QString> result;
    for (const Entry &e : entries)
        result.insert(e.context + QLatin1Char('|') + e.source + QLatin1Char('|') + e.comment);
    return result;
}

// Answers nothing; notes every text of the program's own contexts that no
// other translator answered.
class MissRecorder : public QTranslator
{
public:
    explicit MissRecorder(const QSet<QString> &contexts)
        : m_contexts(contexts)
    {
    }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (*source && m_contexts.contains(QString::fromUtf8(context)))
            m_missed.insert(QString::fromUtf8(context) + QStringLiteral(": ") + QString::fromUtf8(source));
        return QString();
    }
    bool isEmpty() const override { return false; }

    QStringList missed() const
    {
        QStringList list = m_missed.values();
        list.sort();
        return list;
    }
    void clear() { m_missed.clear(); }

private:
    QSet<QString> m_contexts;
    mutable QSet<QString> m_missed;
};

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(builtTranslations() + "/VEK2_control_ru.qm"), "translations are not built");
        russianFile = QFINDTESTDATA("../../src/resources/translations/VEK2_control_ru.ts");
        englishFile = QFINDTESTDATA("../../src/resources/translations/VEK2_control_en.ts");
        QVERIFY(!russianFile.isEmpty());
        QVERIFY(!englishFile.isEmpty());
    }

    // Every text has a finished, non-empty Russian form, and both files list
    // the same texts.
    void russianFileIsComplete()
    {
        const QList<Entry> russian = readTranslationFile(russianFile);
        QVERIFY(russian.size() > 400);
        QStringList unfinished;
        for (const Entry &e : russian) {
            if (!e.type.isEmpty() || e.translation.isEmpty())
                unfinished << QStringLiteral("%1: \"%2\" (%3)").arg(e.context, e.source, e.type);
        }
        QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join('\n')));
        QCOMPARE(keys(readTranslationFile(englishFile)), keys(russian));
    }

    // Every text that a tr() call, a QT_TR_NOOP or a form of the sources asks
    // for is in both files: lupdate reads the sources as they are now.
    void sourcesAskForNoMissingText()
    {
        const QString sources = QFINDTESTDATA("../../src/app/main.cpp").section(QLatin1Char('/'), 0, -3);
        QVERIFY(QFile::exists(sources + QStringLiteral("/forms/mainvek.ui")));
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString fresh = out.filePath(QStringLiteral("sources.ts"));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(VEK_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"), sources,
                       QStringLiteral("-ts"), fresh});
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());
        const QSet<QString> asked = keys(readTranslationFile(fresh));
        // The main form, the dialogs' forms and the code's own texts.
        QVERIFY(asked.size() > 400);
        QVERIFY(asked.contains(QStringLiteral("MainVEK|Port no open|")));
        QVERIFY(asked.contains(QStringLiteral("test_class|Neighbour cell %1:|")));

        for (const QString &file : {russianFile, englishFile}) {
            QStringList missing = (asked - keys(readTranslationFile(file))).values();
            missing.sort();
            QVERIFY2(missing.isEmpty(), qPrintable(file + QStringLiteral(" lacks:\n") + missing.join('\n')));
        }
    }

    void textsOfTheServicePages_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::newRow("port failure") << "MainVEK" << "Port no open";
        QTest::newRow("terminal running") << "MainVEK" << "Disconnect";
        QTest::newRow("log running") << "MainVEK" << "Stop log";
        QTest::newRow("log header") << "MainVEK" << "New log-file";
        QTest::newRow("log file filter") << "MainVEK" << "vek_log";
        QTest::newRow("report neighbour cell") << "test_class" << "Neighbour cell %1:";
    }

    void textsOfTheServicePages()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QTranslator russian;
        QVERIFY(russian.load("VEK2_control_ru", builtTranslations()));
        const QString text = russian.translate(context.toUtf8(), source.toUtf8());
        QVERIFY2(!text.isEmpty(), "no Russian form");
        QVERIFY(text != source);
    }

    // The report's neighbour-cell lines are written in the language shown.
    void reportNamesNeighbourCellsInRussian()
    {
        QTranslator russian;
        QVERIFY(russian.load("VEK2_control_ru", builtTranslations()));
        QCoreApplication::installTranslator(&russian);
        test_class report;
        report.print_neighbour_cells(1, 3);
        const QString heading = russian.translate("test_class", "Neighbour cell %1:").arg(3);
        QCoreApplication::removeTranslator(&russian);
        QVERIFY(report.report_text().contains(heading));
        QVERIFY(!report.report_text().contains("Neighbour cell"));
    }

    // Switching to Russian re-creates every text of the window and of its
    // retranslated dialogs; none of them lacks its Russian form.
    void windowAsksForNoMissingText()
    {
        QSet<QString> contexts;
        for (const Entry &e : readTranslationFile(russianFile))
            contexts.insert(e.context);
        MissRecorder recorder(contexts);
        QCoreApplication::installTranslator(&recorder); // consulted last

        {
            MainVEK w;
            w.translations_dir = builtTranslations();
            emit w.form()->comboBox_language->activated(1);
            recorder.clear();
            // The same entry again re-creates all texts with Russian loaded.
            emit w.form()->comboBox_language->activated(1);
        }
        QCoreApplication::removeTranslator(&recorder);
        const QStringList missed = recorder.missed();
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join('\n')));
    }

private:
    QString russianFile;
    QString englishFile;
};

VEK_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
