#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace session {
class TDataModule_Library;
class TF_Erro;
}
namespace framework {
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
}
namespace db {
class Connection;
}

namespace library {

// Short date format of the library's own windows (not the host's), in the dataset layer's pattern
// letters: day/month/four-digit year.
QString shortDateFormat();

// The objects that live from load to LibExit, and the inventory windows opened without waiting.
class LibraryApplication {
public:
    static LibraryApplication &instance();
    // Creates the load-time objects when they do not exist (after LibExit, a new load creates them again).
    void load();
    void release();
    bool isLoaded() const { return loaded_; }

    void synchronise(db::Connection *handle);
    void openInventoryWindow(bool modal);

    session::TDataModule_Library *dataModule() const { return dataModule_.get(); }
    session::TF_Erro *errorWindow() const { return errorWindow_.get(); }
    QWidget *newestInventoryWindow() const { return newestInventoryWindow_; }

    // Destroys the inventory windows opened without waiting; runs when the library is unloaded, which
    // must happen while the host's QApplication still exists.
    void destroyNonModalWindows();

    // The local clock compared with the server's before a modal window opens; replaceable for tests.
    void setLocalClock(std::function<QDateTime()> clock) { localClock_ = std::move(clock); }

private:
    LibraryApplication() = default;
    ~LibraryApplication();
    bool clockAgreesWithServer() const;

    bool loaded_ = false;
    // The host's contract has the library create these four search dialogs at load; nothing calls them (the
    // inventory windows open a TF_PesquisaGlobal5 of their own).
    std::unique_ptr<framework::TF_PesquisaGlobal> pesquisaGlobal_;
    std::unique_ptr<framework::TF_PesquisaGlobal2> pesquisaGlobal2_;
    std::unique_ptr<framework::TF_PesquisaGlobal5> pesquisaGlobal5_;
    std::unique_ptr<framework::TF_PesquisaGlobal5Report> pesquisaGlobal5Report_;
    std::unique_ptr<session::TF_Erro> errorWindow_;
    std::unique_ptr<session::TDataModule_Library> dataModule_;
    std::vector<std::unique_ptr<QWidget>> nonModalWindows_;
    QPointer<QWidget> newestInventoryWindow_;
    std::function<QDateTime()> localClock_ = [] { return QDateTime::currentDateTime(); };
};

// Whether the local time lies within three hours of the server's, both limits included.
bool clockWithinTolerance(const QDateTime &local, const QDateTime &server);

} // namespace library
