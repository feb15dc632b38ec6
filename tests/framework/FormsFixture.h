#pragma once

#include "support/LibraryFixture.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

// The library synchronised with a fresh small plant; modal windows are shown for real and acted on.
class FormsFixture : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        synchronise();
    }

    // The next modal window is shown and activated, the action runs inside it, and the window is hidden
    // afterwards if the action left it open.
    void whenModal(std::function<void(QDialog &)> action)
    {
        messages.onModal([action = std::move(action)](QDialog &dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            action(dialog);
            const int result = dialog.result();
            dialog.hide();
            return result;
        });
    }

    // The unhandled-error window shows once and is closed; the message it showed is kept.
    void expectErrorWindow(QString *message)
    {
        messages.onModal([message](QDialog &dialog) {
            *message = dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
            return 0;
        });
    }

    void setRights(bool noInsert, bool noUpdate, bool noDelete)
    {
        connection->execute(QStringLiteral("update korva.usuario set no_insert = :i, no_update = :u, no_delete = :d "
                                           "where usuario = 'KORVA'"),
                            {{QStringLiteral("i"), int(noInsert)}, {QStringLiteral("u"), int(noUpdate)},
                             {QStringLiteral("d"), int(noDelete)}});
    }

    QVariant warehouseName(int code)
    {
        return connection->scalar(QStringLiteral("select nome from korva_mat.almoxarifado where codigo_almoxarifado = :c"),
                                  {{QStringLiteral("c"), code}});
    }

    int warehouseCount() { return scalar(QStringLiteral("select count(*) from korva_mat.almoxarifado")).toInt(); }
};
