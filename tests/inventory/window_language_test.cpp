// Every text the inventory windows show follows the language: after switching to English, none of them
// still shows a Portuguese text that the English catalogue translates.
#include "InventoryFixture.h"

#include "framework/forms/FieldEdit.h"
#include "session/LanguageDispatcher.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// The Portuguese sources of the English catalogue whose translation differs from them.
QSet<QString> translatedSources()
{
    QFile file(QStringLiteral(KORVA_SOURCE_DIR "/i18n/korva_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QSet<QString> sources;
    QString source;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation")
                 && xml.readElementText(QXmlStreamReader::IncludeChildElements) != source)
            sources.insert(source);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return sources;
}

// The captions a window shows: labels (not those showing a field's value), buttons, group titles.
QStringList captionsOf(const QWidget &window)
{
    QStringList captions;
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (!qobject_cast<const framework::DBText *>(label))
            captions << label->text();
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        captions << button->text() << button->toolTip();
    for (const QGroupBox *group : window.findChildren<QGroupBox *>())
        captions << group->title();
    captions << window.windowTitle();
    captions.removeAll(QString());
    return captions;
}

class WindowLanguage : public InventoryFixture {
protected:
    void TearDown() override
    {
        language.setActiveLanguage(session::LanguageDispatcher::Portuguese);
        InventoryFixture::TearDown();
    }
    // The captions of the window that still read as their Portuguese source.
    static QStringList untranslated(const QWidget &window)
    {
        static const QSet<QString> sources = translatedSources();
        QStringList left;
        for (const QString &caption : captionsOf(window))
            if (sources.contains(caption))
                left << caption;
        return left;
    }

    session::LanguageDispatcher language;
};

TEST_F(WindowLanguage, TheListAndDetailWindowsShowNoPortugueseTextInEnglish)
{
    ASSERT_FALSE(untranslated(*list).isEmpty()) << "the check must see the Portuguese captions first";
    language.setActiveLanguage(session::LanguageDispatcher::English);
    QCoreApplication::processEvents();
    EXPECT_EQ(untranslated(*list).join(" | ").toStdString(), "");
    QStringList detailLeft;
    editInventory(8, [&] { detailLeft = untranslated(*detail); });
    EXPECT_EQ(detailLeft.join(" | ").toStdString(), "");
}

} // namespace
