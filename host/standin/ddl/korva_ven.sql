-- Schema KORVA_VEN: products and their EAN codes.

CREATE TABLE IF NOT EXISTS "korva_ven.produto" (
    SEQUENCIAL_PRODUTO           NUMBER NOT NULL PRIMARY KEY,
    CODIGO_PRODUTO               NUMBER NOT NULL,
    DESCRICAO                    VARCHAR2(120) NOT NULL,
    CODIGO_UNIDADE_MEDIDA        VARCHAR2(6),
    CODIGO_MATERIAL              NUMBER,
    -- 0: every label is one unit; otherwise a label holds QUANTIDADE units.
    APURACAO_QUANTIDADE_EXPEDIDA NUMBER DEFAULT 0 NOT NULL,
    ATIVO                        NUMBER DEFAULT 1 NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS "korva_ven.produto_codigo" ON "korva_ven.produto" (CODIGO_PRODUTO);
CREATE INDEX IF NOT EXISTS "korva_ven.produto_descricao" ON "korva_ven.produto" (DESCRICAO);
-- The inventory document reads the code and the quantity rule of every counted label's product.
CREATE INDEX IF NOT EXISTS "korva_ven.produto_documento"
    ON "korva_ven.produto" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, APURACAO_QUANTIDADE_EXPEDIDA);

CREATE TABLE IF NOT EXISTS "korva_ven.produto_ean" (
    CODIGO_EMPRESA     NUMBER NOT NULL,
    SEQUENCIAL_PRODUTO NUMBER NOT NULL,
    CODIGO_EAN         VARCHAR2(20) NOT NULL,
    PRIMARY KEY (CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, CODIGO_EAN)
);
CREATE INDEX IF NOT EXISTS "korva_ven.produto_ean_produto" ON "korva_ven.produto_ean" (SEQUENCIAL_PRODUTO, CODIGO_EAN);
