-- Schema KORVA_FIS: companies. The accounting inconsistency list is session-private (session.sql); its
-- source, the errors recorded by the online accounting, lives in the autonomous file (autonomous.sql).

CREATE TABLE IF NOT EXISTS "korva_fis.empresa" (
    CODIGO_EMPRESA NUMBER NOT NULL PRIMARY KEY,
    RAZAO_SOCIAL   VARCHAR2(100) NOT NULL,
    NOME_FANTASIA  VARCHAR2(100),
    CNPJ           VARCHAR2(18),
    LOGOTIPO       BLOB
);
