-- Session-private tables, created on every connection (Oracle keeps them as global temporary tables).

-- Staging table for long IN lists.
CREATE TEMP TABLE IF NOT EXISTS "korva.clausula_in" (
    CHAVE    INTEGER,
    NUMERO   NUMBER,
    DATA     DATE,
    CARACTER VARCHAR2(4000)
);
CREATE INDEX IF NOT EXISTS temp."korva.clausula_in_chave" ON "korva.clausula_in" (CHAVE);

-- Session parameters the host writes before handing its connection to the plug-in.
CREATE TEMP TABLE IF NOT EXISTS "korva.korva_session" (
    NAME    VARCHAR2(100),
    N_VALUE NUMBER,
    C_VALUE VARCHAR2(4000)
);

-- Balance loaded by pkg_consulta_estoque.carrega_registros_est06, read through PPL_CONSULTA_SALDO_ESTOQUE.
CREATE TEMP TABLE IF NOT EXISTS "korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque" (
    SEQUENCIAL_PRODUTO       NUMBER,
    CODIGO_ALMOXARIFADO      NUMBER,
    QUANTIDADE_SALDO_ESTOQUE NUMBER,
    PESO_SALDO_ESTOQUE       NUMBER
);
CREATE INDEX IF NOT EXISTS temp."korva_pcp.ppl_consulta_saldo_estoque_produto"
    ON "korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque" (SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO);

-- The labels of the snapshot pkg_inventario.gera_temp_contagem_endereco is writing, with their stock flag and
-- their first counting row.
CREATE TEMP TABLE IF NOT EXISTS "korva_pcp.pkg_inventario.etiqueta_contagem" (
    ID_LOTE_ENTRADA        INTEGER PRIMARY KEY,
    EM_ESTOQUE             NUMBER,
    ID_INVENTARIO_CONTAGEM NUMBER
);

-- Accounting inconsistencies of the last failed operation, listed by the error window.
CREATE TEMP TABLE IF NOT EXISTS "korva_fis.inconsistencia_contabilizacao" (
    CODIGO_EMPRESA NUMBER,
    DATA           DATE,
    CHAVE          NUMBER,
    ESPECIE        VARCHAR2(20),
    DOCUMENTO      VARCHAR2(60),
    DESCRICAO_ERRO VARCHAR2(4000)
);
