/*
 * Plays one collector as a process of its own: it reports ready, polls until its inventory is in
 * state 1, then stores reads at a steady pace and ends by printing the server time it used.
 * awaitStart() has to succeed before read(), since it fills the labels and codes that read() picks
 * from. Each pick goes through measure() to one of two writers, which lock the inventory's row,
 * draw a key, insert and commit in that order.
 */
#include "CollectorSession.h"

#include "SessionSupport.h"
#include "db/Connection.h"
#include "host/standin/database/StandinDatabase.h"
#include "host/standin/simulation/CountingGround.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <random>
#include <unistd.h>

namespace plant_load {

namespace {

using Clock = std::chrono::steady_clock;

// The labels whose key is a multiple of this are the ones missing from the stock.
constexpr qint64 kNeverFound = 10;

// Waits up to the time for the driver's word on standard input; true when it came (or the input closed).
bool stopWithin(int milliseconds)
{
    // A closed input also makes poll return above zero, so a driver that has gone away stops the
    // collector too. The time is held at 0 or more because poll takes a negative one as waiting
    // without end.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, std::max(0, milliseconds)) > 0;
}

class Collector {
public:
    // The index is added to the seed so that collectors of one run shuffle differently, yet
    // repeatably: seed 1 gives 104729 for index 0 and 104732 for index 3. The options are kept by
    // reference and must outlive the collector.
    Collector(db::Connection &connection, const LoadOptions &options)
        : connection_(connection), options_(options), name_(collectorUser(options.index)),
          random_(options.seed * 104729u + quint32(options.index))
    {
    }

    // False when the driver said stop before the inventory was started.
    bool awaitStart()
    {
        for (;;) {
            if (started())
                try {
                    // The loop is left only after the whole ground was read; an exception here
                    // leads to another try after the pause below.
                    ground_ = standin::readCountingGround(connection_, options_.inventory);
                    break;
                } catch (const std::exception &) {
                    // A dropped session: the next look opens a new one.
                }
            // One wait serves as both the polling interval and the look for a stop.
            if (stopWithin(100))
                return false;
        }
        // One label in ten is never found, by any collector: the counts differ from the book.
        std::erase_if(ground_.toCount, [](const standin::GroundLabel &label) { return label.id % kNeverFound == 0; });
        // Keeps only unweighed codes of products in this inventory, as writeBarcode() stores a
        // quantity of 1 whatever the code.
        for (const standin::ProductCode &code : ground_.companyCodes)
            if (!code.weighed && ground_.inventoryProducts.contains(code.product))
                codes_.push_back(code);
        // Both shuffles draw from the same generator, so swapping them would change the order a
        // given seed produces.
        std::shuffle(ground_.toCount.begin(), ground_.toCount.end(), random_);
        std::shuffle(codes_.begin(), codes_.end(), random_);
        return true;
    }

    void read()
    {
        const bool barcodes = options_.road == Road::Barcodes;
        const std::size_t choices = barcodes ? codes_.size() : ground_.toCount.size();
        // Nothing to pick ends the read without a command, and keeps the modulo below from
        // dividing by zero.
        if (choices == 0)
            return;
        // Walks the shuffled list and starts over at its end: three choices give 0, 1, 2, 0. The
        // position moves on even when the read fails, so a failed pick is not retried at once.
        const std::size_t pick = next_++ % choices;
        qint64 key = 0;
        const CommandSample sample = measure(
            barcodes ? QStringLiteral("barcode read") : QStringLiteral("label read"),
            [&] { return barcodes ? writeBarcode(codes_[pick], key) : writeLabel(ground_.toCount[pick], key); },
            [](const QString &error) { return error; });
        // Only a finished read is printed, since a key may have been drawn for an insert that then
        // failed and names no row.
        if (sample.ending == Ending::Done)
            printRead({barcodes ? QStringLiteral("inventario_codbar") : QStringLiteral("inventario_contagem"), key});
    }

private:
    bool started()
    {
        try {
            return connection_.scalar(QStringLiteral("SELECT SITUACAO FROM KORVA_PCP.INVENTARIO WHERE ID_INVENTARIO = :ID"),
                                      {{QStringLiteral("ID"), options_.inventory}})
                       .toInt()
                   == 1;
        } catch (const std::exception &) {
            return false; // a dropped session: asked again on the next one
        }
    }

    // The released count while the inventory counts, taking its row until the commit; 0 otherwise.
    int lockCountingInventory()
    {
        // Call this inside an open transaction: the row lock lasts until that ends, so whoever
        // else locks the row waits for the read's commit. Without any released count NVL gives 1.
        const QList<QVariantList> row = connection_.rows(
            QStringLiteral("SELECT I.SITUACAO, (SELECT NVL(MAX(C.NUMERO_CONTAGEM_LIBERADA), 1)"
                           " FROM KORVA_PCP.CONTROLE_CONTAGEM_INVENTARIO C WHERE C.ID_INVENTARIO = I.ID_INVENTARIO)"
                           " FROM KORVA_PCP.INVENTARIO I WHERE I.ID_INVENTARIO = :ID FOR UPDATE"),
            {{QStringLiteral("ID"), options_.inventory}});
        // In state 1 with counts 1 and 2 released this gives 2; in another state, or without the
        // row, it gives 0, which the writers turn into a refusal.
        return !row.isEmpty() && row.first().value(0).toInt() == 1 ? row.first().value(1).toInt() : 0;
    }

    static Result notCounting() { return {Ending::Refused, QStringLiteral("O inventário não está em contagem.")}; }

    Result writeLabel(const standin::GroundLabel &label, qint64 &key)
    {
        // Opened before the lock is taken, so that the state check and the insert fall under the
        // same lock.
        db::TransactionGuard transaction(connection_);
        const int count = lockCountingInventory();
        if (count == 0)
            return notCounting();
        key = qint64(connection_.nextSequenceValue(QStringLiteral("korva_pcp.sq_inventario_contagem")));
        // The item is the product's row within the inventory, looked up from the label's product.
        // An address or pallet of 0 is stored as NULL.
        connection_.execute(
            QStringLiteral("INSERT INTO KORVA_PCP.INVENTARIO_CONTAGEM (ID_INVENTARIO_CONTAGEM, ID_INVENTARIO_PRODUTO,"
                           " NUMERO_CONTAGEM, ID_LOTE_ENTRADA, ID_ENDERECO_ALMOXARIFADO, ID_PALLET, DATA_LEITURA,"
                           " USUARIO_LEITURA) VALUES (:ID, :ITEM, :CONTAGEM, :LOTE, :ENDERECO, :PALLET, SYSDATE, :USUARIO)"),
            {{QStringLiteral("ID"), key}, {QStringLiteral("ITEM"), ground_.inventoryProducts.value(label.product)},
             {QStringLiteral("CONTAGEM"), count}, {QStringLiteral("LOTE"), label.id},
             {QStringLiteral("ENDERECO"), label.address ? QVariant(label.address) : QVariant()},
             {QStringLiteral("PALLET"), label.pallet ? QVariant(label.pallet) : QVariant()},
             {QStringLiteral("USUARIO"), name_}});
        transaction.commit();
        return {};
    }

    Result writeBarcode(const standin::ProductCode &code, qint64 &key)
    {
        db::TransactionGuard transaction(connection_);
        const int count = lockCountingInventory();
        if (count == 0)
            return notCounting();
        key = qint64(connection_.nextSequenceValue(QStringLiteral("korva_pcp.sq_inventario_codbar")));
        // Unlike a label read, this row names the inventory and product directly. Each read is one
        // unit, so five reads of a code make five rows.
        connection_.execute(
            QStringLiteral("INSERT INTO KORVA_PCP.INVENTARIO_CODBAR (ID_INVENTARIO_CODBAR, ID_INVENTARIO, SEQUENCIAL_PRODUTO,"
                           " CODBAR, NUMERO_CONTAGEM, DATA_LEITURA, USUARIO_LEITURA, MAQUINA_LEITURA, QUANTIDADE)"
                           " VALUES (:ID, :INVENTARIO, :PRODUTO, :CODBAR, :CONTAGEM, SYSDATE, :USUARIO, :MAQUINA, 1)"),
            {{QStringLiteral("ID"), key}, {QStringLiteral("INVENTARIO"), options_.inventory},
             {QStringLiteral("PRODUTO"), code.product}, {QStringLiteral("CODBAR"), code.code},
             {QStringLiteral("CONTAGEM"), count}, {QStringLiteral("USUARIO"), name_},
             {QStringLiteral("MAQUINA"), name_}});
        transaction.commit();
        return {};
    }

    db::Connection &connection_;
    const LoadOptions &options_;
    const QString name_;
    std::mt19937 random_;
    standin::CountingGround ground_;
    std::vector<standin::ProductCode> codes_;
    std::size_t next_ = 0;
};

} // namespace

// Three digits is the least width: 7 gives COLETOR007, 1000 gives COLETOR1000.
QString collectorUser(int index) { return QStringLiteral("COLETOR%1").arg(index, 3, 10, QLatin1Char('0')); }

int runCollector(const LoadOptions &options)
{
    // QCoreApplication keeps references to argc and argv, so they are locals that outlive it.
    int argc = 1;
    char name[] = "bench_plant_load";
    char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    auto connection = standin::openDatabase(options.plant);
    connection->setUserName(QStringLiteral("COLETOR"));
    Collector collector(*connection, options);
    // Printed before the wait for the start, because the driver holds its faults back until every
    // session is ready.
    printReady();
    if (collector.awaitStart()) {
        // The rate is in reads per second and must be above zero: 4 gives 250 ms.
        const auto interval = std::chrono::duration<double, std::milli>(1000.0 / options.rate);
        auto due = Clock::now();
        for (int made = 0; options.rounds == 0 || made < options.rounds; ++made) {
            collector.read();
            // Counted from the previous due time, not from now, so delays are caught up: at 250
            // ms, a first read taking 400 ms leaves a wait of -150 and the next starts at once.
            due += std::chrono::duration_cast<Clock::duration>(interval);
            const int wait = int(std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count());
            // Without a set number of rounds the pause also listens for the stop, even when the
            // wait is already negative.
            if (options.rounds == 0 && stopWithin(wait))
                break;
            // With a set number of rounds standard input is ignored and the pause is a plain
            // sleep.
            if (options.rounds > 0 && wait > 0)
                usleep(useconds_t(wait) * 1000);
        }
    }
    // Also reached when the stop came before the start, so the driver still gets this session's
    // figure.
    printServerCpu(backendCpuSeconds(*connection));
    std::fflush(stdout);
    return 0;
}

} // namespace plant_load
