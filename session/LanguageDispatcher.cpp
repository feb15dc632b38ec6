/*
 * Holds up to two installed translators, one for the library's texts and one for Qt's own, and
 * replaces both at every switch. setActiveLanguage removes the old pair before loading the new
 * one, then stores the number and emits the signal last, so that receivers already read the new
 * language.
 */
#include "LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace session {

namespace {

// A catalogue installed for the application, or nothing when it cannot be read.
std::unique_ptr<QTranslator> installed(const QString &file, const QString &folder = {})
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    // The application does not take ownership: the caller must keep the returned pointer for as
    // long as the texts are needed.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

LanguageDispatcher::LanguageDispatcher(QObject *parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher() { removeTranslators(); }

void LanguageDispatcher::removeTranslators()
{
    // Walks over addresses because a unique_ptr cannot be copied into the list. Either may be
    // null, after Portuguese or an unreadable catalogue.
    for (std::unique_ptr<QTranslator> *translator : {&translator_, &qtTranslator_}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
}

int LanguageDispatcher::languageFromParameter(const QString &value)
{
    bool ok = false;
    const int language = value.trimmed().toInt(&ok);
    // " 2 " gives 2, "abc" gives 1; "7" passes through as 7 and becomes Portuguese in
    // setActiveLanguage.
    return ok ? language : Portuguese;
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language != Spanish && language != English)
        language = Portuguese;
    removeTranslators();
    if (language != Portuguese)
        translator_ = installed(language == Spanish ? QStringLiteral(":/i18n/korva_es.qm")
                                                    : QStringLiteral(":/i18n/korva_en.qm"));
    // Qt's own texts are English at the source: Portuguese needs its catalogue as much as Spanish does.
    const QString qtCatalogue = language == Spanish   ? QStringLiteral("qtbase_es")
                                : language == English ? QStringLiteral("qtbase_en")
                                                      : QStringLiteral("qtbase_pt_BR");
    qtTranslator_ = installed(qtCatalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Stored even when a catalogue could not be loaded; the texts concerned then appear in their
    // source language.
    active_ = language;
    emit languageChanged(language);
}

} // namespace session
