#pragma once

#include <QObject>
#include <memory>

class QTranslator;

namespace session {

// Switches the library's texts between Portuguese (1, the source language), Spanish (2) and English (3),
// with Qt's own texts (the buttons of message boxes, the print dialog) in the same language from the
// catalogues Debian installs with Qt. Every window of the library retranslates itself on the
// language-change event Qt sends.
class LanguageDispatcher : public QObject {
    Q_OBJECT

public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageDispatcher(QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    int activeLanguage() const { return active_; }
    // Unknown numbers select Portuguese.
    void setActiveLanguage(int language);

    // The language number of a "LANGUAGE" parameter value; 1 when it is missing or not a number.
    static int languageFromParameter(const QString &value);

signals:
    void languageChanged(int language);

private:
    int active_ = Portuguese;
    void removeTranslators();

    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
};

} // namespace session
