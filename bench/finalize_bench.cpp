// Finalizing and reverting the started product inventory of a large generated plant (every product, a label
// count for every label in stock of its products, no barcode reads) through the detail window, with the
// webhook document posted to a real local receiver, against the package calls alone in the same run; and,
// separately, building and posting the document alone. Prints the medians and the peak memory.
//
//     finalize_bench [plant.db | postgresql://…] [--runs N] [--only window|package|document]
//                    [--backend sqlite|postgresql] [--scale N] [--growth] [--receiver-port PORT]
//
// --only measures one operation, for a profiler's reduced run. Each run finalizes and then reverts, so the
// inventory is back where it started before the next one.
// The plant comes from the argument or KORVA_BENCH_PLANT; a named file that does not exist yet is
// generated there (about 15 s) and reused by later runs; without a name it goes into a temporary folder.
// The receiver is korva-webhook-receiver beside this program (its output is discarded), on the port given
// or a free one; the console's URL is pointed at it for the run and put back afterwards.

#include "BenchSupport.h"
#include "db/Connection.h"
#include "host/standin/database/NativeSql.h"
#include "host/standin/database/SequenceBlock.h"
#include "host/standin/database/StandinOpener.h"
#include "inventory/detail/InventoryDetailWindow.h"
#include "inventory/detail/InventoryListWindow.h"
#include "webhooks/InventoryDocument.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::Clock;
using bench::millisecondsBetween;

constexpr double kGoalFinalizeMs = 3000.0;
constexpr double kGoalDocumentShare = 0.5; // of the package's own finalize time
constexpr double kGoalFloorShare = 1.2;    // of the package's call and the document together

// Answers every box with Yes (or OK) and runs the pending action inside the detail window once it is on
// screen, noting how long the action took. Error boxes and other windows are reported.
class ActingMessages : public bench::DetailWindowMessages {
public:
    std::function<void()> action;
    double actionMs = 0;

    QMessageBox::StandardButton ask(const ui::MessageRequest &request) override
    {
        if (request.icon == QMessageBox::Critical || request.icon == QMessageBox::Warning)
            reportUnexpected(request);
        return request.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    }

protected:
    void whileShown() override
    {
        const auto start = Clock::now();
        try {
            if (action)
                action();
        } catch (const std::exception &error) {
            ++unexpected;
            std::fprintf(stderr, "the action failed: %s\n", error.what());
        }
        actionMs = millisecondsBetween(start, Clock::now());
    }
};

struct Subject {
    qint64 id = 0;
    qint64 count = 1;
    int products = 0;
    int labelCounts = 0;
};

// The started product inventory with the most items (a run cut short may have left it finalized: it is
// reverted first), with its released count holding one read of every label in stock of its products and
// no barcode reads.
Subject prepareInventory(db::Connection &connection)
{
    Subject subject;
    subject.id = connection
                     .scalar(QStringLiteral(
                         "select i.id_inventario from korva_pcp.inventario i, korva_pcp.operacao_inventario o"
                         " where o.codigo_operacao = i.codigo_operacao and i.situacao in (1, 2)"
                         "   and nvl(o.realizar_contagem_pallet, 0) = 0 and nvl(o.realizar_contagem_endereco, 0) = 0"
                         " order by (select count(*) from korva_pcp.inventario_produto x"
                         "            where x.id_inventario = i.id_inventario) desc, i.id_inventario"))
                     .toLongLong();
    const QVariantMap id{{QStringLiteral("id"), subject.id}};
    if (connection.scalar(QStringLiteral("select situacao from korva_pcp.inventario where id_inventario = :id"), id)
            .toInt()
        == 2) {
        std::fprintf(stderr, "inventory %lld was left finalized: reverting it\n", subject.id);
        db::TransactionGuard transaction(connection);
        connection.execute(QStringLiteral("BEGIN korva_pcp.pkg_inventario.desfaz_finalizar_inventario(:id, 1); END;"), id);
        connection.execute(QStringLiteral("update korva_pcp.inventario set situacao = 1, data_fim_contagem = null"
                                          " where id_inventario = :id"),
                           id);
        transaction.commit();
    }
    subject.count = connection
                        .scalar(QStringLiteral("select nvl(max(numero_contagem_liberada), 1)"
                                               " from korva_pcp.controle_contagem_inventario where id_inventario = :id"),
                                id)
                        .toLongLong();
    subject.products =
        connection.scalar(QStringLiteral("select count(*) from korva_pcp.inventario_produto where id_inventario = :id"), id)
            .toInt();

    const QString stockLabels = QStringLiteral(
        " FROM \"korva_pcp.lote_entrada\" le"
        " JOIN \"korva_pcp.inventario_produto\" ip ON ip.SEQUENCIAL_PRODUTO = le.SEQUENCIAL_PRODUTO AND ip.ID_INVENTARIO = %1"
        " WHERE le.CANCELADO = 0 AND le.EXPEDIDO = 0")
                                    .arg(subject.id);
    const qint64 labels = standin::scalar(connection, QStringLiteral("SELECT count(*)") + stockLabels).toLongLong();
    const QString countRows = QStringLiteral(
        " FROM \"korva_pcp.inventario_contagem\" WHERE coalesce(NUMERO_CONTAGEM, 1) = %1 AND ID_INVENTARIO_PRODUTO IN"
        " (SELECT ID_INVENTARIO_PRODUTO FROM \"korva_pcp.inventario_produto\" WHERE ID_INVENTARIO = %2)")
                                  .arg(subject.count)
                                  .arg(subject.id);
    const qint64 present = standin::scalar(connection, QStringLiteral("SELECT count(*)") + countRows).toLongLong();
    const qint64 covered = standin::scalar(connection, QStringLiteral("SELECT count(DISTINCT ID_LOTE_ENTRADA)") + countRows
                                                           + QStringLiteral(" AND ID_LOTE_ENTRADA IN (SELECT le.ID_LOTE_ENTRADA")
                                                           + stockLabels + QLatin1Char(')'))
                               .toLongLong();
    if (present != labels || covered != labels) {
        std::fprintf(stderr, "Recording %lld label counts on inventory %lld ...\n", labels, subject.id);
        const auto start = Clock::now();
        standin::SequenceBlock keys(connection, QStringLiteral("korva_pcp.sq_inventario_contagem"), labels);
        db::TransactionGuard transaction(connection);
        connection.executeNative(QStringLiteral("DELETE") + countRows);
        connection.executeNative(
            QStringLiteral("INSERT INTO \"korva_pcp.inventario_contagem\" (ID_INVENTARIO_CONTAGEM, ID_INVENTARIO_PRODUTO,"
                           " NUMERO_CONTAGEM, ID_LOTE_ENTRADA, ID_ENDERECO_ALMOXARIFADO, ID_PALLET, DATA_LEITURA,"
                           " USUARIO_LEITURA)"
                           " SELECT %1 + (row_number() OVER (ORDER BY le.ID_LOTE_ENTRADA) - 1) * %2, ip.ID_INVENTARIO_PRODUTO,"
                           " %3, le.ID_LOTE_ENTRADA, le.ID_ENDERECO_ALMOXARIFADO, le.ID_PALLET,"
                           " (SELECT coalesce(i.DATA_INICIO_CONTAGEM, i.DATA) FROM \"korva_pcp.inventario\" i"
                           "   WHERE i.ID_INVENTARIO = %4), 'COLETOR'")
                .arg(keys.first())
                .arg(keys.increment())
                .arg(subject.count)
                .arg(subject.id)
            + stockLabels);
        connection.executeNative(
            QStringLiteral("DELETE FROM \"korva_pcp.inventario_codbar\" WHERE ID_INVENTARIO = %1").arg(subject.id));
        transaction.commit();
        // Fresh statistics, as a server's autovacuum (or the generator's ANALYZE) would give the planner.
        connection.executeNative(QStringLiteral("ANALYZE"));
        std::fprintf(stderr, "Recorded in %.1f s\n", millisecondsBetween(start, Clock::now()) / 1000.0);
    }
    connection.executeNative(
        QStringLiteral("DELETE FROM \"korva_pcp.inventario_codbar\" WHERE ID_INVENTARIO = %1").arg(subject.id));
    subject.labelCounts = int(standin::scalar(connection, QStringLiteral("SELECT count(*)") + countRows).toLongLong());
    return subject;
}

} // namespace

int main(int argc, char **argv)
{
    bench::Options options = bench::parseOptions(argc, argv, 3);
    QTemporaryDir folder;
    if (!bench::ensurePlant(options.plantPath, folder, options.scale))
        return 1;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ActingMessages messages;

    bench::WebhookReceiver receiver;
    const QString receiverProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/korva-webhook-receiver");
    if (!receiver.start(receiverProgram, options.receiverPort)) {
        std::fprintf(stderr, "cannot start %s on port %u\n", qPrintable(receiverProgram), unsigned(options.receiverPort));
        return 1;
    }

    // The connection as the host opens it, session rows written (the library is synchronised with it below);
    // the document's second connection is opened with those session rows.
    standin::installConnectionOpener();
    auto connection = bench::openAsHost(options.plantPath);

    const Subject subject = prepareInventory(*connection);
    const QVariantMap packageParameters{{QStringLiteral("id"), subject.id}, {QStringLiteral("n"), subject.count}};
    const QVariantMap id{{QStringLiteral("id"), subject.id}};
    const auto postings = [&] {
        return connection->scalar(QStringLiteral("select count(*) from korva_pcp.movimento_estoque where id_inventario = :id"), id)
            .toInt();
    };
    const auto state = [&] {
        return connection->scalar(QStringLiteral("select situacao from korva_pcp.inventario where id_inventario = :id"), id)
            .toInt();
    };

    const QString apiFilter = QStringLiteral(" WHERE NOME = 'VeltranaWebhooks'");
    const QVariant previousUrl =
        standin::scalar(*connection, QStringLiteral("SELECT URL FROM \"korva_mat.integracao_api\"") + apiFilter);
    connection->executeAutonomous(QStringLiteral("UPDATE \"korva_mat.integracao_api\" SET URL = '%1'").arg(receiver.url())
                                  + apiFilter);
    const auto restoreUrl = qScopeGuard([&] {
        connection->executeAutonomous(
            QStringLiteral("UPDATE \"korva_mat.integracao_api\" SET URL = %1")
                .arg(previousUrl.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + previousUrl.toString() + QLatin1Char('\''))
            + apiFilter);
    });

    const bench::HostLibrary library(*connection); // unloaded after the list below, before the URL is put back

    std::vector<double> windowFinalize, windowRevert, packageFinalize, packageRevert, document;
    int postedRows = 0;
    bool consistent = true;
    {
        auto list = bench::openFullInventoryList();
        db::Query &header = list->MainTable();
        inventory::TF_InventarioDetalhe &detail = *list->F_InventarioDetalhe();

        // Opens the detail window on the inventory and times the command inside it.
        const auto inWindow = [&](const std::function<void()> &command) {
            if (!header.locate(QStringLiteral("ID_INVENTARIO"), {double(subject.id)})) {
                std::fprintf(stderr, "inventory %lld not in the list\n", subject.id);
                consistent = false;
                return 0.0;
            }
            messages.action = command;
            messages.actionMs = 0;
            detail.AlteraRegistro(header);
            messages.action = nullptr;
            return messages.actionMs;
        };
        const auto expect = [&](const char *after, int expectedState, bool expectPostings) {
            const int rows = postings();
            if (state() != expectedState || (rows > 0) != expectPostings) {
                std::fprintf(stderr, "after %s: state %d, %d postings\n", after, state(), rows);
                consistent = false;
            }
            if (rows > 0)
                postedRows = rows;
        };
        const auto package = [&](const char *routine) {
            const auto start = Clock::now();
            db::TransactionGuard transaction(*connection);
            connection->execute(QStringLiteral("BEGIN korva_pcp.pkg_inventario.%1(:id, :n); END;").arg(QLatin1String(routine)),
                                packageParameters);
            transaction.commit();
            return millisecondsBetween(start, Clock::now());
        };

        // One warm-up pass of each, unmeasured: page cache, translations, the network stack.
        for (int run = -1; run < options.runs; ++run) {
            const bool measured = run >= 0;
            if (options.only.isEmpty() || options.only == QLatin1String("window")) {
                const double finalized = inWindow([&] { detail.P_FinalizaInventario(); });
                expect("finalizing in the window", 2, true);
                const double reverted = inWindow([&] { detail.B_DesfazFinalizacaoClick(); });
                expect("reverting in the window", 1, false);
                if (measured) {
                    windowFinalize.push_back(finalized);
                    windowRevert.push_back(reverted);
                }
            }
            if (options.only.isEmpty() || options.only == QLatin1String("package")) {
                const double finalized = package("finalizar_inventario");
                expect("the package's finalize", 1, true);
                const double reverted = package("desfaz_finalizar_inventario");
                expect("the package's revert", 1, false);
                if (measured) {
                    packageFinalize.push_back(finalized);
                    packageRevert.push_back(reverted);
                }
            }
            if (options.only.isEmpty() || options.only == QLatin1String("document")) {
                const auto start = Clock::now();
                const QString result = webhooks::TInventario().Post_Inventario(QString::number(subject.id),
                                                                               QStringLiteral("I"), QStringLiteral("N"));
                const double elapsed = millisecondsBetween(start, Clock::now());
                if (result != QLatin1String("OK")) {
                    std::fprintf(stderr, "posting the document answered: %s\n", qPrintable(result.left(300)));
                    consistent = false;
                }
                if (measured)
                    document.push_back(elapsed);
            }
        }
        list.reset();
    }

    const double finalizeWindow = bench::median(windowFinalize), revertWindow = bench::median(windowRevert);
    const double finalizePackage = bench::median(packageFinalize), revertPackage = bench::median(packageRevert);
    const double documentMs = bench::median(document);
    const auto ratio = [](double part, double whole) { return whole > 0 ? part / whole : 0.0; };

    std::printf("plant: %s, runs: %d (medians)\n", qPrintable(options.plantPath), options.runs);
    std::printf("inventory %lld: %d products, %d label counts in count %lld, no barcode reads; %d stock postings;"
                " receiver %s\n",
                subject.id, subject.products, subject.labelCounts, subject.count, postedRows, qPrintable(receiver.url()));
    // The floor: the package's own call and the document alone, each measured in this run.
    const double finalizeFloor = finalizePackage + documentMs, revertFloor = revertPackage + documentMs;
    std::printf("%-10s %10s %15s %12s %9s %12s %12s\n", "operation", "window ms", "raw package ms", "document ms",
                "floor ms", "window/floor", "document/raw");
    std::printf("%-10s %10.1f %15.1f %12.1f %9.1f %12.2f %12.2f\n", "finalize", finalizeWindow, finalizePackage,
                documentMs, finalizeFloor, ratio(finalizeWindow, finalizeFloor), ratio(documentMs, finalizePackage));
    std::printf("%-10s %10.1f %15.1f %12s %9.1f %12.2f %12.2f\n", "revert", revertWindow, revertPackage, "(same)",
                revertFloor, ratio(revertWindow, revertFloor), ratio(documentMs, revertPackage));
    bench::recordFigure(QStringLiteral("finalize in the window ms"), finalizeWindow);
    bench::recordFigure(QStringLiteral("finalize floor (package + document) ms"), finalizeFloor);
    bench::recordFigure(QStringLiteral("revert in the window ms"), revertWindow);
    bench::recordFigure(QStringLiteral("revert floor (package + document) ms"), revertFloor);
    const double peak = bench::statusMegabytes("VmHWM:");
    std::printf("peak resident memory (VmHWM): %.0f MB\n", peak);
    const bool everything = options.only.isEmpty();
    const bool finalizeMet = !everything || (finalizeWindow < kGoalFinalizeMs
                                             && ratio(finalizeWindow, finalizeFloor) <= kGoalFloorShare
                                             && ratio(revertWindow, revertFloor) <= kGoalFloorShare);
    const bool documentMet = !everything || ratio(documentMs, finalizePackage) <= kGoalDocumentShare;
    std::printf("goals: finalize in the window under %.0f ms, finalize and revert within %.1fx their floor: %s;"
                " the document at most %.1fx the package's finalize: %s%s\n",
                kGoalFinalizeMs, kGoalFloorShare, finalizeMet ? "met" : "MISSED", kGoalDocumentShare,
                documentMet ? "met" : "MISSED",
                consistent && messages.unexpected == 0 ? "" : "  (the run was not clean: see above)");

    return consistent && messages.unexpected == 0 ? 0 : 1;
}
