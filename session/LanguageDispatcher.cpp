/*
 * Keeps at most one translator installed in the application and swaps it when the language
 * changes. Portuguese needs none, because the source texts are already in that language.
 */
#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QTranslator>

namespace session {

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher()
{
    // The application holds just a pointer to the translator, so it is taken out before the object
    // is destroyed.
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

// Checks that the text is a number, not its range: "7" returns 7, which setActiveLanguage then
// turns into Portuguese.
int LanguageDispatcher::languageFromParameter(const QString &value)
{
    bool ok = false;
    const int language = value.trimmed().toInt(&ok);
    return ok ? language : Portuguese;
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language != Spanish && language != English)
        language = Portuguese;
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    if (language != Portuguese) {
        auto translator = std::make_unique<QTranslator>();
        const QString catalogue = language == Spanish ? QStringLiteral(":/i18n/korva_es.qm")
                                                      : QStringLiteral(":/i18n/korva_en.qm");
        // If the catalogue cannot be loaded, the source texts remain visible, while the number is
        // still stored and announced.
        if (translator->load(catalogue)) {
            QCoreApplication::installTranslator(translator.get());
            translator_ = std::move(translator);
        }
    }
    active_ = language;
    emit languageChanged(language);
}

} // namespace session
