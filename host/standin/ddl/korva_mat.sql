-- Schema KORVA_MAT: warehouses, chambers, addresses and materials. The integration console tables of this
-- schema commit on their own and live in the autonomous file (autonomous.sql).

CREATE TABLE IF NOT EXISTS "korva_mat.almoxarifado" (
    CODIGO_ALMOXARIFADO NUMBER NOT NULL PRIMARY KEY,
    NOME                VARCHAR2(60) NOT NULL,
    CODIGO_EMPRESA      NUMBER NOT NULL,
    ATIVO               NUMBER DEFAULT 1 NOT NULL
);
CREATE INDEX IF NOT EXISTS "korva_mat.almoxarifado_empresa" ON "korva_mat.almoxarifado" (CODIGO_EMPRESA);

-- The warehouses that may be chosen: the active ones.
CREATE VIEW IF NOT EXISTS "korva_mat.v_almoxarifado" AS
    SELECT CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA FROM "korva_mat.almoxarifado" WHERE ATIVO = 1;

-- A chamber's POSICAO_x / TAMANHO_x give where each component sits in its addresses' upper-cased DESCRICAO.
CREATE TABLE IF NOT EXISTS "korva_mat.camara" (
    ID_CAMARA           NUMBER NOT NULL PRIMARY KEY,
    CODIGO_CAMARA       NUMBER NOT NULL,
    DESCRICAO           VARCHAR2(60) NOT NULL,
    CODIGO_ALMOXARIFADO NUMBER,
    ATIVO               NUMBER DEFAULT 1 NOT NULL,
    POSICAO_CAMARA      NUMBER,
    TAMANHO_CAMARA      NUMBER,
    POSICAO_RUA         NUMBER,
    TAMANHO_RUA         NUMBER,
    POSICAO_COLUNA      NUMBER,
    TAMANHO_COLUNA      NUMBER,
    POSICAO_NIVEL       NUMBER,
    TAMANHO_NIVEL       NUMBER,
    POSICAO_APTO        NUMBER,
    TAMANHO_APTO        NUMBER
);
CREATE INDEX IF NOT EXISTS "korva_mat.camara_codigo" ON "korva_mat.camara" (CODIGO_CAMARA);

CREATE TABLE IF NOT EXISTS "korva_mat.endereco_almoxarifado" (
    ID_ENDERECO_ALMOXARIFADO NUMBER NOT NULL PRIMARY KEY,
    CODIGO_ALMOXARIFADO      NUMBER NOT NULL,
    BUSCA                    NUMBER NOT NULL,
    DESCRICAO                VARCHAR2(60) NOT NULL,
    ID_CAMARA                NUMBER,
    ATIVO                    NUMBER DEFAULT 1 NOT NULL
);
CREATE INDEX IF NOT EXISTS "korva_mat.endereco_almoxarifado_busca"
    ON "korva_mat.endereco_almoxarifado" (CODIGO_ALMOXARIFADO, BUSCA);
CREATE INDEX IF NOT EXISTS "korva_mat.endereco_almoxarifado_camara"
    ON "korva_mat.endereco_almoxarifado" (ID_CAMARA, CODIGO_ALMOXARIFADO);

CREATE TABLE IF NOT EXISTS "korva_mat.material" (
    CODIGO_MATERIAL  NUMBER NOT NULL PRIMARY KEY,
    DESCRICAO        VARCHAR2(120),
    APLICACAO_DIRETA NUMBER DEFAULT 0 NOT NULL
);
