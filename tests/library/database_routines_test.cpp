/*
 * Exercises the korva database routines against the fixture's database: session values, lookups,
 * sequences, staged filter values, ERP calls and company logos. SetUp synchronises the library
 * first, and the tests then write through the fixture's connection and read the effect back
 * through the routines, or the other way round. The ERP tests add configuration rows and a
 * registered procedure on top, so a call runs from the configured resource to the arguments the
 * procedure receives. Session company and table rows are shared state, so each test sets what it
 * depends on before it calls a routine.
 */
#include "db/DbError.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "dbservices/ExternalErpIntegration.h"
#include "dbservices/InClauseSet.h"
#include "inventory/core/ExternalErpOutcome.h"
#include "support/LibraryFixture.h"

namespace {

class Routines : public LibraryFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because synchronise() works on the application and
        // connection it prepares.
        LibraryFixture::SetUp();
        synchronise();
    }
};

TEST_F(Routines, ServerClockUserAndCompanyComeFromTheSession)
{
    const QDateTime server = korva::RetornaDataServidor();
    EXPECT_TRUE(server.isValid());
    // The difference may have either sign, hence the absolute value. Five seconds allow for the
    // time between the two clock readings.
    EXPECT_LE(std::llabs(server.secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(korva::RetornaUsuario(), "KORVA");
    // The company is changed in the database session, not in the library, so reading 2 back shows
    // that the routine asks the session.
    connection->execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:e); END;", {{"e", 2.0}});
    EXPECT_EQ(korva::RetornaEmpresa(), 2);
}

TEST_F(Routines, CompanyNameIsUpperCaseOrAllCompanies)
{
    // Zero and negative codes mean all companies. A positive code without a row, such as 987654,
    // gives an empty name instead.
    EXPECT_EQ(korva::RetornaNomeEmpresa(0), "<Todas>");
    EXPECT_EQ(korva::RetornaNomeEmpresa(-1), "<Todas>");
    EXPECT_EQ(korva::RetornaNomeEmpresa(987654), "");
    EXPECT_EQ(korva::RetornaNomeEmpresa(1), "FRIGORÍFICO KORVA ALIMENTOS LTDA");
    // The mixed-case name carries a cedilla, so the test also fails if upper-casing handles only
    // ASCII: "açougue" must become "AÇOUGUE".
    connection->execute("update korva_fis.empresa set razao_social = 'Korva Carnes do Sul, açougue' where codigo_empresa = 2");
    EXPECT_EQ(korva::RetornaNomeEmpresa(2), "KORVA CARNES DO SUL, AÇOUGUE");
}

TEST_F(Routines, SequenceNameIsTrimmedAndAMissingOneIsReported)
{
    // Each call takes a number from the sequence. The padded and the plain name must reach the
    // same one, so the second call gives exactly one more than the first.
    const double first = korva::RetornaSequencial("  KORVA_PCP.SQ_INVENTARIO  ");
    EXPECT_EQ(korva::RetornaSequencial("KORVA_PCP.SQ_INVENTARIO"), first + 1);
    try {
        // The padded name also shows that the error message quotes the trimmed form.
        korva::RetornaSequencial(" KORVA_PCP.NAO_EXISTE ");
        FAIL();
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.message(), "Sequence KORVA_PCP.NAO_EXISTE não existe!");
    }
}

TEST_F(Routines, FieldValueLookupWithAndWithoutCondition)
{
    // The code is taken from the table, so the lookup has a row to find whichever codes the data
    // holds.
    const QVariant code = scalar("select min(codigo_almoxarifado) from korva_mat.almoxarifado");
    const QVariant name = korva::RetornaValorCampo("KORVA_MAT.ALMOXARIFADO", "NOME", "CODIGO_ALMOXARIFADO", code, {});
    EXPECT_FALSE(db::isNull(name));
    // The extra condition is combined with the key: "1 = 0" rules out a row that the call above
    // found. No match gives null, not an error.
    EXPECT_TRUE(db::isNull(
        korva::RetornaValorCampo("KORVA_MAT.ALMOXARIFADO", "NOME", "CODIGO_ALMOXARIFADO", code, "1 = 0")));
    EXPECT_TRUE(db::isNull(korva::RetornaValorCampo("KORVA_MAT.ALMOXARIFADO", "NOME", "CODIGO_ALMOXARIFADO", -5, {})));
    // An unknown column is a failing statement and raises, so callers can tell it from the null of
    // a missing row.
    EXPECT_THROW(korva::RetornaValorCampo("KORVA_MAT.ALMOXARIFADO", "NOME", "NAO_EXISTE", code, {}), db::DbError);
}

TEST_F(Routines, ChangedRecordTest)
{
    db::Query query(korva::kDataBase, {"select codigo_empresa, razao_social from korva_fis.empresa"});
    // Neither a null pointer nor a query that is not open yet counts as changed, so callers need
    // no check of their own.
    EXPECT_FALSE(korva::RegistroAlterado(nullptr));
    EXPECT_FALSE(korva::RegistroAlterado(&query));
    query.open();
    query.edit();
    const QString original = query.fieldByName("RAZAO_SOCIAL").asString();
    query.fieldByName("RAZAO_SOCIAL").setValue("OUTRA");
    EXPECT_TRUE(korva::RegistroAlterado(&query));
    // Putting the old value back makes the record unchanged again: the values are compared, and
    // having been written to is not enough.
    query.fieldByName("RAZAO_SOCIAL").setValue(original);
    EXPECT_FALSE(korva::RegistroAlterado(&query));
    query.cancel();
    // A new record counts as unchanged while nothing has been entered, although it is not stored
    // yet. The first value set turns the answer round.
    query.append();
    EXPECT_FALSE(korva::RegistroAlterado(&query));
    query.fieldByName("CODIGO_EMPRESA").setValue(9.0);
    EXPECT_TRUE(korva::RegistroAlterado(&query));
}

TEST_F(Routines, StagedValuesLandInTheColumnOfTheirType)
{
    // Clearing key 5 first keeps earlier rows out of the counts below.
    korva::ApagaClausulaIn(5);
    korva::InsereClausulaIn(5, QStringLiteral("1"));
    korva::InsereClausulaIn(5, 1);
    korva::InsereClausulaIn(5, 2.5);
    korva::InsereClausulaIn(5, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // A uchar is staged as the number 65, not as the letter "A". With the int 1 and the double 2.5
    // it makes the sum of 68.5 checked below.
    korva::InsereClausulaIn(5, QVariant::fromValue(uchar(65)));
    EXPECT_EQ(scalar("select count(*) from korva.clausula_in where chave = 5 and caracter = '1' and numero is null").toInt(), 1);
    EXPECT_EQ(scalar("select sum(numero) from korva.clausula_in where chave = 5").toDouble(), 68.5);
    EXPECT_EQ(scalar("select to_char(data, 'DD/MM/YYYY') from korva.clausula_in where data is not null").toString(),
              "05/03/2024");
    // The type must match exactly: qlonglong is refused although int is accepted, and a boolean or
    // an empty variant is not converted either.
    for (const QVariant &invalid : {QVariant(true), QVariant(qlonglong(1)), QVariant(), QVariant(QByteArray("x"))}) {
        try {
            korva::InsereClausulaIn(5, invalid);
            // ADD_FAILURE lets the loop go on to the remaining types, where FAIL would leave the
            // test at the first one.
            ADD_FAILURE() << "accepted " << invalid.typeName();
        } catch (const db::DbError &error) {
            EXPECT_EQ(error.message(), "Tipo de dado inválido!");
        }
    }
    // Still the five rows from above, so a refused value leaves nothing behind.
    EXPECT_EQ(scalar("select count(*) from korva.clausula_in where chave = 5").toInt(), 5);
    korva::ApagaClausulaIn(5);
    // Deleting a key that has no rows left must be harmless, hence the second call.
    korva::ApagaClausulaIn(5);
    EXPECT_EQ(scalar("select count(*) from korva.clausula_in").toInt(), 0);
}

// Adds the configuration an ERP call depends on, an API row with one resource row, and a
// registered procedure that records its arguments. A test combines them to make the integration
// active, incomplete or failing.
class ProtheusIntegration : public Routines {
protected:
    // Writes one API and one resource that points to it. An empty url is stored as SQL NULL, while
    // an empty procedure stays an empty literal. The texts go into the statement unescaped, so
    // they must not contain apostrophes.
    void addApi(const QString &name, const QString &url, const QString &resource, const QString &procedure)
    {
        // The next free number, 1 on an empty table, lets a test add several APIs. The resource
        // takes the same number plus 100, so API 1 gets resource 101.
        const int api = scalar("select nvl(max(id_integracao_api), 0) + 1 from korva_mat.integracao_api").toInt();
        connection->executeAutonomous(QStringLiteral("INSERT INTO \"korva_mat.integracao_api\" (id_integracao_api, nome, url)"
                                                     " VALUES (%1, '%2', %3)")
                                          .arg(api)
                                          .arg(name, url.isEmpty() ? "NULL" : "'" + url + "'"));
        connection->executeAutonomous(
            QStringLiteral("INSERT INTO \"korva_mat.integracao_recurso\" (id_integracao_recurso, id_integracao_api,"
                           " nome_recurso, stored_procedure) VALUES (%1, %2, '%3', '%4')")
                .arg(api + 100)
                .arg(api)
                .arg(resource, procedure));
    }
    // Tells the refusal as the inventory windows do and hands the outcome on.
    static korva::ProtheusOutcome tellOutcomeOf(const korva::ProtheusOutcome &outcome)
    {
        // An outcome converts to true on success, so only a refusal opens a message window.
        if (!outcome)
            ui::showInformation(inventory::externalErpRefusal(outcome));
        return outcome;
    }
    // Arguments of the last call that succeeded. A failing registration throws before the
    // assignment and leaves them as they were.
    QVariantList calls;
    // Must run before the integration is executed, since the configured name is looked up on this
    // connection. With failing set, the procedure raises a database error instead of recording.
    void registerProcedure(bool failing = false)
    {
        connection->registerProcedure("korva.integra_protheus", [this, failing](db::Connection &, const QVariantList &args) {
            if (failing)
                throw db::DbError(QStringLiteral("ORA-20010: Protheus fora do ar"));
            calls = args;
        });
    }
};

TEST_F(ProtheusIntegration, ActiveOnlyWithAProtheusApiThatHasAUrl)
{
    // Three stages: no API at all, one whose name fits but which has no URL, and one with both.
    // "ERP ProThEuS" shows that the word may stand anywhere in the name and in any case.
    EXPECT_FALSE(korva::IntegracaoProtheusAtiva());
    addApi("Integração protheus (sem URL)", "", "INVENTARIO", "korva.integra_protheus");
    EXPECT_FALSE(korva::IntegracaoProtheusAtiva());
    addApi("ERP ProThEuS", "http://erp", "INVENTARIO", "korva.integra_protheus");
    EXPECT_TRUE(korva::IntegracaoProtheusAtiva());
}

TEST_F(ProtheusIntegration, ProcedureGetsTheKeyAndLetterAsQuotedLiterals)
{
    addApi("PROTHEUS", "http://erp", "INVENTARIO", "korva.integra_protheus");
    registerProcedure();
    // The last number selects the operation letter: 2 arrives as "D", 0 below as "I", and 1 in the
    // reclassification test as "U".
    EXPECT_TRUE(korva::ExecutaIntegracaoProtheus(korva::TRecursoIntegracaoProtheus::riINVENTARIO, "15", 2));
    EXPECT_EQ(calls, QVariantList({"15", "D"}));
    // A key with an apostrophe must reach the procedure unchanged as one argument, which holds
    // only if the quote is doubled when the literal is built.
    EXPECT_TRUE(korva::ExecutaIntegracaoProtheus(korva::TRecursoIntegracaoProtheus::riINVENTARIO, "1'; drop table x; --", 0));
    EXPECT_EQ(calls, QVariantList({"1'; drop table x; --", "I"}));
}

TEST_F(ProtheusIntegration, ReclassificationPassesTheComplement)
{
    addApi("PROTHEUS", "http://erp", "RECLASSIFICACAO", "korva.integra_protheus");
    registerProcedure();
    // The complement arrives as a third argument, after key and letter, and its apostrophe
    // survives as well. The inventory calls above pass two arguments only.
    EXPECT_TRUE(korva::ExecutaIntegracaoProtheus(korva::TRecursoIntegracaoProtheus::riRECLASSIFICACAO, "7", 1, "x'y"));
    EXPECT_EQ(calls, QVariantList({"7", "U", "x'y"}));
}

TEST_F(ProtheusIntegration, MissingResourceAndFailingProcedureAreToldNotRaised)
{
    addApi("PROTHEUS", "", "INVENTARIO", "korva.integra_protheus");
    // The resource row exists, but its API has no URL, and that counts as a missing resource.
    EXPECT_FALSE(tellOutcomeOf(korva::ExecutaIntegracaoProtheus(korva::TRecursoIntegracaoProtheus::riINVENTARIO, "15", 0)));
    // The first API stays in the table, so this call also shows that the lookup passes over the
    // entry without a URL and reaches the second one.
    addApi("PROTHEUS 2", "http://erp", "INVENTARIO", "korva.integra_protheus");
    registerProcedure(true);
    EXPECT_FALSE(tellOutcomeOf(korva::ExecutaIntegracaoProtheus(korva::TRecursoIntegracaoProtheus::riINVENTARIO, "15", 0)));
    // ASSERT stops here if a message is missing, because the lines below index the list.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].text,
              "Recurso (INVENTARIO) não lozalizado no Console de Integração. Por favor verifique.");
    EXPECT_EQ(messages.shown()[0].icon, QMessageBox::Information);
    EXPECT_TRUE(messages.shown()[1].text.contains("Protheus fora do ar"));
}

// A resource that is configured but names no procedure is found: the block it gives cannot run, and the
// user reads the database's failure instead of being told the resource is missing.
TEST_F(ProtheusIntegration, ResourceWithoutProcedureIsFoundAndItsFailureTold)
{
    addApi("PROTHEUS", "http://erp", "INVENTARIO", "");
    EXPECT_FALSE(tellOutcomeOf(korva::ExecutaIntegracaoProtheus(korva::TRecursoIntegracaoProtheus::riINVENTARIO, "15", 0)));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_FALSE(messages.shown()[0].text.contains("não lozalizado")) << messages.shown()[0].text.toStdString();
    EXPECT_FALSE(messages.shown()[0].text.isEmpty());
    EXPECT_EQ(messages.shown()[0].icon, QMessageBox::Information);
}

TEST_F(ProtheusIntegration, WebhookResourceTestComparesWithoutCase)
{
    addApi("VeltranaWebhooks Produção", "http://hooks", "Inventario", "inventario");
    // The requested API name is only the beginning of the stored one, and the resource differs in
    // case, yet both match.
    EXPECT_TRUE(korva::RecursoIntegracaoHabilitado("VeltranaWebhooks", "INVENTARIO"));
    EXPECT_FALSE(korva::RecursoIntegracaoHabilitado("VeltranaWebhooks", "Pedido"));
    EXPECT_FALSE(korva::RecursoIntegracaoHabilitado("Outra", "Inventario"));
}

} // namespace

namespace {

TEST_F(Routines, LogoOfTheCurrentCompanyOrNone)
{
    // Company 1 of the plant has the demo logo, company 2 none.
    connection->execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:e); END;", {{"e", 1.0}});
    EXPECT_EQ(korva::RetornaLogotipoEmpresa().size(), QSize(360, 120));
    connection->execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:e); END;", {{"e", 2.0}});
    EXPECT_TRUE(korva::RetornaLogotipoEmpresa().isNull());
    // Bytes that are no image give a null logo, the same as a company without one, and raise
    // nothing.
    connection->execute("update korva_fis.empresa set logotipo = :l where codigo_empresa = 2",
                        {{"l", QByteArray("not an image")}});
    EXPECT_TRUE(korva::RetornaLogotipoEmpresa().isNull());
}

} // namespace
