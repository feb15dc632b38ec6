/*
 * Gives the report tests a known table of rows to print and the means to read back what was
 * printed. The fixture creates report_row on the inherited connection, so set-up has to run before
 * addRows and openRows, which fill the table and hand out an open query on it. The file checks
 * share no state with it: each runs a command-line program through one helper and turns its
 * standard output into strings or lists that a test can compare.
 */
#include "ReportFixture.h"

#include "support/Backend.h"

#include <QProcess>
#include <QRegularExpression>

void ReportFixture::SetUp()
{
    LibraryFixture::SetUp();
    synchronise();
    // The report rows' own table, in the store's own types: DDL is the one statement the Oracle dialect does
    // not carry to the server. A name may be longer than a spreadsheet cell takes, as a long text column's.
    connection->executeNative(testing_support::onServer()
                                  ? QStringLiteral("create table report_row (CODIGO integer, NOME varchar(40000), PESO numeric,"
                                                   " LIDO timestamp(0), GRUPO varchar(20))")
                                  : QStringLiteral("create table report_row (CODIGO integer, NOME varchar2(60), PESO number,"
                                                   " LIDO date, GRUPO varchar2(20))"));
}

// Both joins are inner, so an inventory whose warehouse or operation is absent gives an open query
// with no row. The warehouse comes as one text, code and name joined by " - ".
std::unique_ptr<db::Query> ReportFixture::inventoryRow(qlonglong inventory)
{
    auto row = std::make_unique<db::Query>(
        QStringLiteral("Data_Base"),
        QStringList{QStringLiteral("select i.id_inventario, i.data, a.codigo_almoxarifado || ' - ' || a.nome almoxarifado,"),
                    QStringLiteral("       o.realizar_contagem_endereco, o.realizar_contagem_pallet"),
                    QStringLiteral("  from korva_pcp.inventario i"),
                    QStringLiteral("  join korva_mat.almoxarifado a on a.codigo_almoxarifado = i.codigo_almoxarifado"),
                    QStringLiteral("  join korva_pcp.operacao_inventario o on o.codigo_operacao = i.codigo_operacao"),
                    QStringLiteral(" where i.id_inventario = :i")});
    row->param(QStringLiteral("i")).setAsFloat(double(inventory));
    row->open();
    return row;
}

void ReportFixture::addRows(int count)
{
    // No key guards the table, so a second call repeats the codes from 1; a count of 0 inserts
    // nothing. The day is row % 28 + 1, which stays valid in March but is not ascending: row 27
    // gives 28 and row 28 gives 01. The group uses integer division, so rows 1 and 2 fall in
    // Grupo-000 and rows 3 to 5 in Grupo-001.
    for (int row = 1; row <= count; ++row) {
        connection->execute(QStringLiteral("insert into report_row values (:c, :n, :p, :l, :g)"),
                            {{QStringLiteral("c"), row},
                             {QStringLiteral("n"), QStringLiteral("Linha %1").arg(row)},
                             {QStringLiteral("p"), row * 1000.5},
                             {QStringLiteral("l"), QStringLiteral("2026-03-%1 08:30:00").arg(row % 28 + 1, 2, 10, QLatin1Char('0'))},
                             {QStringLiteral("g"), QStringLiteral("Grupo-%1").arg(row / 3, 3, 10, QLatin1Char('0'))}});
    }
}

std::unique_ptr<db::Query> ReportFixture::openRows()
{
    auto query = std::make_unique<db::Query>(
        QStringLiteral("Data_Base"), QStringList{QStringLiteral("select CODIGO, NOME, PESO, LIDO, GRUPO from report_row "
                                                                "order by codigo")});
    query->open();
    return query;
}

void ReportFixture::whenModal(std::function<void(QDialog &)> action)
{
    // The action is moved into the handler because the handler runs after this call has returned.
    messages.onModal([action = std::move(action)](QDialog &dialog) {
        dialog.show();
        // Key events need an active window. The check does not end the handler, which must still
        // return a result, so the action runs even after a failure here.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        action(dialog);
        // The result is read after the action: accept() in it makes this 1, reject() makes it 0.
        const int result = dialog.result();
        dialog.hide();
        return result;
    });
}

namespace report_files {

namespace {

QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start, overruns 60 seconds or exits with an error fails the test
    // without stopping it; the caller still gets whatever was printed, possibly nothing.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString unzipEntry(const QString &zipPath, const QString &entry)
{
    return output(QStringLiteral("unzip"), {QStringLiteral("-p"), zipPath, entry});
}

QString pdfInfo(const QString &pdfPath, const QString &key)
{
    const QString info = output(QStringLiteral("pdfinfo"), {pdfPath});
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        // The colon keeps a key from matching a longer one: "Page" does not match "Pages: 3",
        // while "Pages" gives "3".
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

// A missing line or a failed run gives 0 pages, since empty text converts to 0.
int pdfPageCount(const QString &pdfPath) { return pdfInfo(pdfPath, QStringLiteral("Pages")).toInt(); }

QStringList pdfFontsNotEmbedded(const QString &pdfPath)
{
    // Name, type, encoding, then the "emb", "sub" and "uni" columns and the object's number and generation.
    static const QRegularExpression font(
        QStringLiteral(R"re(^(\S+)\s.*\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+$)re"));
    QStringList missing;
    for (const QString &line : output(QStringLiteral("pdffonts"), {pdfPath}).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch found = font.match(line);
        // The second capture is the "emb" column. The heading and its rule lack the yes/no
        // columns, so they never match.
        if (found.hasMatch() && found.captured(2) == QLatin1String("no"))
            missing.append(found.captured(1));
    }
    return missing;
}

QString pdfText(const QString &pdfPath, int page)
{
    // The same page as first and last limits the output to it, and the final "-" sends the text to
    // standard output instead of a file.
    return output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                                QStringLiteral("-l"), QString::number(page), pdfPath,
                                                QStringLiteral("-")});
}

namespace {

// An empty page list leaves out the range, so the whole document is covered in one run.
QString boxesHtml(const QString &pdfPath, const QStringList &pages)
{
    return output(QStringLiteral("pdftotext"),
                  QStringList{QStringLiteral("-bbox")} + pages + QStringList{pdfPath, QStringLiteral("-")});
}

QStringList wordBoxesIn(const QString &html)
{
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"));
    QStringList words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        QStringList line;
        // Rounding makes boxes comparable as text: 56.692900 becomes "56.69".
        for (int coordinate = 1; coordinate <= 4; ++coordinate)
            line.append(QString::number(found.captured(coordinate).toDouble(), 'f', 2));
        words.append(line.join(QLatin1Char(' ')) + QLatin1Char(' ') + found.captured(5));
    }
    return words;
}

} // namespace

QStringList pdfWordBoxes(const QString &pdfPath, int page)
{
    return wordBoxesIn(boxesHtml(pdfPath, {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                           QString::number(page)}));
}

QList<QStringList> pdfWordBoxesByPage(const QString &pdfPath)
{
    const QString html = boxesHtml(pdfPath, {});
    QList<QStringList> pages;
    for (qsizetype start = html.indexOf(QLatin1String("<page ")); start >= 0;) {
        const qsizetype next = html.indexOf(QLatin1String("<page "), start + 1);
        // Each slice runs from one page tag to the next, and the last to the end of the text (-1).
        // A page without words still adds an empty list, so page n stays at index n - 1.
        pages.append(wordBoxesIn(html.mid(start, next < 0 ? -1 : next - start)));
        start = next;
    }
    return pages;
}

} // namespace report_files
