/*
 * Holds the library's long-lived objects and carries out the host's calls. Loading creates the
 * dialogs, error window and data module; synchronising loads them if needed, then sets up the
 * connection, parameters and language; opening a list either waits for it or keeps the window in a
 * list owned here. Release undoes the load, windows first, after which a new load can start over.
 */
#include "LibraryApplication.h"

#include "accounting/AccountingInconsistencyWindow.h"
#include "db/FieldFormat.h"
#include "dbservices/DatabaseRoutines.h"
#include "dbservices/SessionParameters.h"
#include "framework/search/ColumnSearchDialog.h"
#include "framework/search/OrderedSearchDialog.h"
#include "framework/search/ReportSearchDialog.h"
#include "framework/search/StatementSearchDialog.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"
#include "inventory/detail/InventoryListWindow.h"
#include "session/DataModuleLibrary.h"
#include "session/ErrorWindow.h"

#include <QWidget>

namespace library {

namespace {
constexpr qint64 kClockToleranceSeconds = 3 * 60 * 60;
}

QString shortDateFormat() { return QStringLiteral("dd/mm/yyyy"); }

bool clockWithinTolerance(const QDateTime &local, const QDateTime &server)
{
    // The sign is dropped, so a clock ahead is treated like one behind. Exactly three hours is
    // 10800 seconds and passes; one second more does not.
    return std::llabs(server.secsTo(local)) <= kClockToleranceSeconds;
}

LibraryApplication &LibraryApplication::instance()
{
    static LibraryApplication application;
    return application;
}

LibraryApplication::~LibraryApplication()
{
    // Windows left open without waiting go with the library when it is unloaded.
    destroyNonModalWindows();
}

void LibraryApplication::load()
{
    if (loaded_)
        return;
    pesquisaGlobal_ = std::make_unique<framework::TF_PesquisaGlobal>();
    pesquisaGlobal2_ = std::make_unique<framework::TF_PesquisaGlobal2>();
    pesquisaGlobal5_ = std::make_unique<framework::TF_PesquisaGlobal5>();
    pesquisaGlobal5Report_ = std::make_unique<framework::TF_PesquisaGlobal5Report>();
    errorWindow_ = std::make_unique<session::TF_Erro>();
    errorWindow_->setInconsistencyList(&accounting::TF_ProcessarContabilizacaoInconsistencia::showWhenNotEmpty);
    errorWindow_->setModalRunner([](QDialog &dialog) { return ui::MessageService::instance().runModal(dialog); });
    dataModule_ = std::make_unique<session::TDataModule_Library>();
    db::formatSettings().shortDateFormat = shortDateFormat();
    // Set last, so if a constructor throws, the next call creates everything again.
    loaded_ = true;
}

void LibraryApplication::release()
{
    // The windows left open use the data module and the application object: they go first.
    destroyNonModalWindows();
    pesquisaGlobal_.reset();
    pesquisaGlobal2_.reset();
    pesquisaGlobal5_.reset();
    pesquisaGlobal5Report_.reset();
    // The handler captures this object and uses the error window, so it is removed before that
    // window is destroyed.
    ui::setUnhandledErrorHandler({});
    errorWindow_.reset();
    dataModule_.reset();
    loaded_ = false;
}

void LibraryApplication::synchronise(db::Connection *handle)
{
    load();
    ui::setUnhandledErrorHandler([this](const QString &message) {
        if (errorWindow_)
            errorWindow_->Translate(message);
    });
    db::Database &database = dataModule_->Database1();
    database.close();
    database.setHandle(handle);
    // The parameters are read with the new handle in place, then assigned with the handle taken
    // off, and the handle is put back afterwards.
    const QString parameters = korva::LeParametrosSessao();
    database.setHandle(nullptr);
    // Splitting an empty text would give a list with one empty entry, hence the separate case.
    database.setParams(parameters.isEmpty() ? QStringList() : parameters.split(QLatin1Char('\n')));
    database.setHandle(handle);
    // Needs the parameters assigned above, as LANGUAGE is looked up among them.
    dataModule_->siLangDispatcher_Main().setActiveLanguage(
        session::LanguageDispatcher::languageFromParameter(database.paramValue(QStringLiteral("LANGUAGE"))));
}

bool LibraryApplication::clockAgreesWithServer() const
{
    const QDateTime server = korva::RetornaDataServidor();
    return clockWithinTolerance(localClock_(), server);
}

void LibraryApplication::openInventoryWindow(bool modal)
{
    auto window = std::make_unique<inventory::TF_Inventario>();
    newestInventoryWindow_ = window.get();
    // Without waiting, ownership passes to the list so the window outlives this call, and the
    // clock is not compared.
    if (!modal) {
        window->show();
        nonModalWindows_.push_back(std::move(window));
        return;
    }
    if (!clockAgreesWithServer()) {
        ui::MessageService::instance().ask(
            {QString(), QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
             QMessageBox::Warning, QMessageBox::Ok, QMessageBox::NoButton});
    } else {
        ui::MessageService::instance().runModal(*window);
    }
    // The modal window is destroyed on return, so the pointer is cleared first.
    newestInventoryWindow_ = nullptr;
}

void LibraryApplication::destroyNonModalWindows() { nonModalWindows_.clear(); }

} // namespace library
