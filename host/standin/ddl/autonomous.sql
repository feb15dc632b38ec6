-- Tables of the autonomous file: written only by statements that commit at once, so they survive a
-- rollback of the session's transaction. Run on the autonomous file itself (no schema prefix needed);
-- connections see them as autonomous."schema.name".

CREATE TABLE IF NOT EXISTS "korva_mat.integracao_api" (
    ID_INTEGRACAO_API NUMBER NOT NULL PRIMARY KEY,
    NOME              VARCHAR2(100) NOT NULL,
    URL               VARCHAR2(500),
    USUARIO           VARCHAR2(100),
    SENHA             VARCHAR2(100)
);

CREATE TABLE IF NOT EXISTS "korva_mat.integracao_recurso" (
    ID_INTEGRACAO_RECURSO NUMBER NOT NULL PRIMARY KEY,
    ID_INTEGRACAO_API     NUMBER NOT NULL,
    NOME_RECURSO          VARCHAR2(100) NOT NULL,
    STORED_PROCEDURE      VARCHAR2(200),
    FREQUENCIA            NUMBER,
    ID_JOB                NUMBER,
    RESOLVE_AUTOMATICO    NUMBER,
    PONTEIRO_INTEGRACAO   VARCHAR2(50),
    ULTIMA_MENSAGEM       VARCHAR2(500)
);
CREATE INDEX IF NOT EXISTS "korva_mat.integracao_recurso_api"
    ON "korva_mat.integracao_recurso" (ID_INTEGRACAO_API);

CREATE TABLE IF NOT EXISTS "korva_mat.integracao_log" (
    ID_INTEGRACAO_LOG     NUMBER NOT NULL PRIMARY KEY,
    ID_INTEGRACAO_RECURSO NUMBER,
    TIMESTAMP_LOG         DATE,
    IDENTIFICADOR         VARCHAR2(50),
    CHAVE                 VARCHAR2(100),
    SITUACAO              VARCHAR2(100),
    JSON_ENVIO            CLOB,
    JSON_RETORNO          CLOB,
    MENSAGEM_RETORNO      VARCHAR2(4000),
    RESOLVE_INTEGRACAO    NUMBER,
    ID_RESOLVE_INTEGRACAO NUMBER
);
CREATE INDEX IF NOT EXISTS "korva_mat.integracao_log_pendente"
    ON "korva_mat.integracao_log" (ID_INTEGRACAO_RECURSO, CHAVE, RESOLVE_INTEGRACAO);

-- Errors recorded by the host's online accounting while an operation ran; they must outlive that
-- operation's rollback. pkg_inconsistencia_contabil copies a user's rows into the session's list.
CREATE TABLE IF NOT EXISTS "korva_fis.erro_contabilizacao_online" (
    ID_ERRO_CONTABILIZACAO INTEGER PRIMARY KEY,
    USUARIO                VARCHAR2(30) NOT NULL,
    CODIGO_EMPRESA         NUMBER,
    DATA                   DATE,
    CHAVE                  NUMBER,
    ESPECIE                VARCHAR2(20),
    DOCUMENTO              VARCHAR2(60),
    DESCRICAO_ERRO         VARCHAR2(4000)
);
CREATE INDEX IF NOT EXISTS "korva_fis.erro_contabilizacao_online_usuario"
    ON "korva_fis.erro_contabilizacao_online" (USUARIO);
