-- Schema KORVA_PCP: inventories, their items and counts, labels, block history and the stock postings.

CREATE TABLE IF NOT EXISTS "korva_pcp.parametros" (
    CODIGO_EMPRESA               NUMBER NOT NULL PRIMARY KEY,
    UTILIZA_DATA_BASE_INVENTARIO NUMBER DEFAULT 0
);

CREATE TABLE IF NOT EXISTS "korva_pcp.setor_industria" (
    ID_SETOR_INDUSTRIA NUMBER NOT NULL PRIMARY KEY,
    DESCRICAO          VARCHAR2(60) NOT NULL
);

CREATE TABLE IF NOT EXISTS "korva_pcp.motivo_bloqueio" (
    ID_MOTIVO_BLOQUEIO NUMBER NOT NULL PRIMARY KEY,
    DESCRICAO          VARCHAR2(60) NOT NULL,
    BLOQUEADO          NUMBER DEFAULT 1 NOT NULL
);

CREATE TABLE IF NOT EXISTS "korva_pcp.operacao_inventario" (
    CODIGO_OPERACAO            NUMBER NOT NULL PRIMARY KEY,
    DESCRICAO                  VARCHAR2(60) NOT NULL,
    TIPO_OPERACAO              CHAR(1) NOT NULL,
    NUMERO_CONTAGEM            NUMBER DEFAULT 1 NOT NULL,
    REALIZAR_CONTAGEM_PALLET   NUMBER DEFAULT 0 NOT NULL,
    REALIZAR_CONTAGEM_ENDERECO NUMBER DEFAULT 0 NOT NULL,
    ATIVO                      NUMBER DEFAULT 1 NOT NULL,
    ID_SETOR_INDUSTRIA         NUMBER,
    ID_MOTIVO_BLOQUEIO         NUMBER,
    ID_MOTIVO_DESBLOQUEIO      NUMBER,
    ID_ENDERECO_ALMOXARIFADO   NUMBER
);

CREATE TABLE IF NOT EXISTS "korva_pcp.motivo_inventario" (
    ID_MOTIVO_INVENTARIO NUMBER NOT NULL PRIMARY KEY,
    DESCRICAO            VARCHAR2(60) NOT NULL,
    ATIVO                NUMBER DEFAULT 1 NOT NULL,
    TIPO_OPERACAO        CHAR(1) NOT NULL
);

CREATE TABLE IF NOT EXISTS "korva_pcp.inventario" (
    ID_INVENTARIO        NUMBER NOT NULL PRIMARY KEY,
    DATA                 DATE NOT NULL,
    CODIGO_ALMOXARIFADO  NUMBER,
    SITUACAO             NUMBER DEFAULT 0 NOT NULL,
    DATA_INICIO_CONTAGEM DATE,
    DATA_FIM_CONTAGEM    DATE,
    DATA_BASE_ESTOQUE    DATE,
    CUSTO_MEDIO          NUMBER DEFAULT 0,
    TIPO_OPERACAO        CHAR(1) DEFAULT 'I',
    ID_MOTIVO_INVENTARIO NUMBER,
    CODIGO_OPERACAO      NUMBER
);
CREATE INDEX IF NOT EXISTS "korva_pcp.inventario_almoxarifado"
    ON "korva_pcp.inventario" (CODIGO_ALMOXARIFADO, SITUACAO);
CREATE INDEX IF NOT EXISTS "korva_pcp.inventario_data" ON "korva_pcp.inventario" (DATA, ID_INVENTARIO);

-- The keys below are those of the host's database: an inventory's addresses, products and count releases
-- go with a deleted inventory, and a product that has label counts cannot be deleted.

-- PRIVADO: the windows list only rows with 0; rows they insert take this default.
CREATE TABLE IF NOT EXISTS "korva_pcp.inventario_endereco" (
    ID_INVENTARIO_ENDERECO   NUMBER NOT NULL PRIMARY KEY,
    ID_INVENTARIO            NUMBER NOT NULL REFERENCES "korva_pcp.inventario" (ID_INVENTARIO) ON DELETE CASCADE,
    CODIGO_ALMOXARIFADO      NUMBER NOT NULL,
    ID_ENDERECO_ALMOXARIFADO NUMBER NOT NULL,
    PRIVADO                  NUMBER DEFAULT 0 NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS "korva_pcp.inventario_endereco_unico"
    ON "korva_pcp.inventario_endereco" (ID_INVENTARIO, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO);
CREATE INDEX IF NOT EXISTS "korva_pcp.inventario_endereco_endereco"
    ON "korva_pcp.inventario_endereco" (ID_ENDERECO_ALMOXARIFADO);

CREATE TABLE IF NOT EXISTS "korva_pcp.inventario_produto" (
    ID_INVENTARIO_PRODUTO NUMBER NOT NULL PRIMARY KEY,
    ID_INVENTARIO         NUMBER NOT NULL REFERENCES "korva_pcp.inventario" (ID_INVENTARIO) ON DELETE CASCADE,
    SEQUENCIAL_PRODUTO    NUMBER NOT NULL,
    ATUALIZAR             NUMBER DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS "korva_pcp.inventario_produto_unico"
    ON "korva_pcp.inventario_produto" (ID_INVENTARIO, SEQUENCIAL_PRODUTO);
CREATE INDEX IF NOT EXISTS "korva_pcp.inventario_produto_produto"
    ON "korva_pcp.inventario_produto" (SEQUENCIAL_PRODUTO);

CREATE TABLE IF NOT EXISTS "korva_pcp.inventario_contagem_pallet" (
    ID_INVENTARIO_CONTAGEM_PALLET NUMBER NOT NULL PRIMARY KEY,
    NUMERO_CONTAGEM               NUMBER DEFAULT 1 NOT NULL,
    ID_PALLET                     NUMBER,
    ID_INVENTARIO_ENDERECO        NUMBER,
    SEQUENCIAL_PRODUTO            NUMBER,
    VOLUME                        NUMBER,
    PESO                          NUMBER,
    DATA_PRODUCAO                 DATE,
    DATA_VALIDADE                 DATE,
    DATA_CRIACAO                  DATE,
    USUARIO_CRIACAO               VARCHAR2(30)
);
CREATE INDEX IF NOT EXISTS "korva_pcp.inventario_contagem_pallet_endereco"
    ON "korva_pcp.inventario_contagem_pallet" (ID_INVENTARIO_ENDERECO, NUMERO_CONTAGEM);

CREATE TABLE IF NOT EXISTS "korva_pcp.inventario_contagem" (
    ID_INVENTARIO_CONTAGEM        NUMBER NOT NULL PRIMARY KEY,
    ID_INVENTARIO_PRODUTO         NUMBER NOT NULL REFERENCES "korva_pcp.inventario_produto" (ID_INVENTARIO_PRODUTO),
    NUMERO_CONTAGEM               NUMBER DEFAULT 1 NOT NULL,
    ID_LOTE_ENTRADA               NUMBER,
    ID_ENDERECO_ALMOXARIFADO      NUMBER,
    ID_INVENTARIO_CONTAGEM_PALLET NUMBER,
    ID_PALLET                     NUMBER,
    DATA_LEITURA                  DATE,
    USUARIO_LEITURA               VARCHAR2(30)
);
-- The label read is part of the product index so that finalizing and the webhook document, which join every
-- count of an inventory to its label, read the counts from the index alone.
CREATE INDEX IF NOT EXISTS "korva_pcp.inventario_contagem_produto"
    ON "korva_pcp.inventario_contagem" (ID_INVENTARIO_PRODUTO, NUMERO_CONTAGEM, ID_LOTE_ENTRADA);
CREATE INDEX IF NOT EXISTS "korva_pcp.inventario_contagem_lote"
    ON "korva_pcp.inventario_contagem" (ID_LOTE_ENTRADA);
CREATE INDEX IF NOT EXISTS "korva_pcp.inventario_contagem_pallet_id"
    ON "korva_pcp.inventario_contagem" (ID_INVENTARIO_CONTAGEM_PALLET);
CREATE INDEX IF NOT EXISTS "korva_pcp.inventario_contagem_endereco"
    ON "korva_pcp.inventario_contagem" (ID_ENDERECO_ALMOXARIFADO);

-- A NUMERO_CONTAGEM of NULL belongs to count 1.
CREATE TABLE IF NOT EXISTS "korva_pcp.inventario_codbar" (
    ID_INVENTARIO_CODBAR NUMBER NOT NULL PRIMARY KEY,
    ID_INVENTARIO        NUMBER NOT NULL,
    SEQUENCIAL_PRODUTO   NUMBER,
    CODBAR               VARCHAR2(60),
    NUMERO_CONTAGEM      NUMBER,
    DATA_LEITURA         DATE,
    USUARIO_LEITURA      VARCHAR2(30),
    MAQUINA_LEITURA      VARCHAR2(60),
    PESO                 NUMBER,
    QUANTIDADE           NUMBER
);
-- The count closing reads the readings of an inventory per product from this index alone, never the table:
-- its sums and checks as well as the readings it lists beneath each product.
CREATE INDEX IF NOT EXISTS "korva_pcp.inventario_codbar_leitura"
    ON "korva_pcp.inventario_codbar" (ID_INVENTARIO, SEQUENCIAL_PRODUTO, NUMERO_CONTAGEM, CODBAR, PESO, QUANTIDADE,
                                      DATA_LEITURA, USUARIO_LEITURA, MAQUINA_LEITURA);
CREATE INDEX IF NOT EXISTS "korva_pcp.inventario_codbar_produto"
    ON "korva_pcp.inventario_codbar" (SEQUENCIAL_PRODUTO);

CREATE TABLE IF NOT EXISTS "korva_pcp.inventario_ocorrencias" (
    ID_INVENTARIO_OCORRENCIAS     NUMBER NOT NULL PRIMARY KEY,
    ID_INVENTARIO_PRODUTO         NUMBER NOT NULL,
    ID_INVENTARIO_CONTAGEM_PALLET NUMBER,
    NUMERO_CONTAGEM               NUMBER,
    DESCRICAO                     VARCHAR2(500),
    DATA_OCORRENCIA               DATE
);
CREATE INDEX IF NOT EXISTS "korva_pcp.inventario_ocorrencias_produto"
    ON "korva_pcp.inventario_ocorrencias" (ID_INVENTARIO_PRODUTO);

CREATE TABLE IF NOT EXISTS "korva_pcp.controle_contagem_inventario" (
    ID_CONTROLE_CONTAGEM_INVENTARI NUMBER NOT NULL PRIMARY KEY,
    ID_INVENTARIO                  NUMBER NOT NULL REFERENCES "korva_pcp.inventario" (ID_INVENTARIO) ON DELETE CASCADE,
    NUMERO_CONTAGEM_LIBERADA       NUMBER NOT NULL,
    DATA_LIBERACAO                 DATE,
    USUARIO_LIBERACAO              VARCHAR2(30),
    REENDERECAR                    NUMBER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS "korva_pcp.controle_contagem_inventario_inventario"
    ON "korva_pcp.controle_contagem_inventario" (ID_INVENTARIO, NUMERO_CONTAGEM_LIBERADA);

-- Per-label comparison of stock and count, filled by pkg_inventario.gera_temp_contagem_endereco.
CREATE TABLE IF NOT EXISTS "korva_pcp.temp_contagem_endereco_pallet" (
    ID_TEMP_CONTAGEM_ENDERECO      INTEGER PRIMARY KEY,
    ID_INVENTARIO                  NUMBER NOT NULL,
    ID_LOTE_ENTRADA                NUMBER,
    ID_INVENTARIO_PRODUTO          NUMBER,
    SEQUENCIAL_PRODUTO             NUMBER,
    CODIGO_ALMOXARIFADO            NUMBER,
    NUMERO_CONTAGEM                NUMBER,
    ID_END_ALMOXARIFADO_ESTOQUE    NUMBER,
    ID_CAMARA_ESTOQUE              NUMBER,
    ID_PALLET_ESTOQUE              NUMBER,
    VOLUME_ESTOQUE                 NUMBER,
    PESO_ESTOQUE                   NUMBER,
    DATA_PRODUCAO                  DATE,
    DATA_VALIDADE                  DATE,
    ID_END_ALMOXARIFADO_CONTAGEM   NUMBER,
    ID_CAMARA_CONTAGEM             NUMBER,
    ID_PALLET_CONTAGEM             NUMBER,
    VOLUME_CONTAGEM                NUMBER,
    PESO_CONTAGEM                  NUMBER,
    ID_INVENTARIO_CONTAGEM_PALLET  NUMBER,
    VOLUME_CONTAGEM_PALLET         NUMBER,
    PESO_CONTAGEM_PALLET           NUMBER,
    DATA_PRODUCAO_CONTAGEM_PALLET  DATE,
    DATA_VALIDADE_CONTAGEM_PALLET  DATE,
    DATA_CRIACAO                   DATE,
    USUARIO_CRIACAO                VARCHAR2(30),
    REALIZAR_CONTAGEM_PALLET       NUMBER,
    REALIZAR_CONTAGEM_ENDERECO     NUMBER,
    ATUALIZAR_CONFORME_CONTAGEM    NUMBER DEFAULT 0,
    REENDERECAR                    NUMBER DEFAULT 0
);
-- The lines of a product (its marks) and of a count; one index for both, since each index makes the first
-- snapshot of a count slower to write.
CREATE INDEX IF NOT EXISTS "korva_pcp.temp_contagem_endereco_pallet_produto_contagem"
    ON "korva_pcp.temp_contagem_endereco_pallet" (ID_INVENTARIO, SEQUENCIAL_PRODUTO, NUMERO_CONTAGEM);
-- One row per label and count: a new snapshot rewrites only the rows that changed, and a row keeps its marks.
CREATE UNIQUE INDEX IF NOT EXISTS "korva_pcp.temp_contagem_endereco_pallet_etiqueta"
    ON "korva_pcp.temp_contagem_endereco_pallet" (ID_INVENTARIO, ID_LOTE_ENTRADA, NUMERO_CONTAGEM);

-- Labels: boxes or lots in stock. In stock while CANCELADO = 0 and EXPEDIDO = 0.
CREATE TABLE IF NOT EXISTS "korva_pcp.lote_entrada" (
    ID_LOTE_ENTRADA          NUMBER NOT NULL PRIMARY KEY,
    SEQUENCIAL_PRODUTO       NUMBER NOT NULL,
    CODIGO_ALMOXARIFADO      NUMBER NOT NULL,
    ID_ENDERECO_ALMOXARIFADO NUMBER,
    ID_PALLET                NUMBER,
    NUMERO_CAIXA             NUMBER,
    PESO                     NUMBER,
    QUANTIDADE               NUMBER,
    DATA_PRODUCAO            DATE,
    DATA_VALIDADE            DATE,
    CANCELADO                NUMBER DEFAULT 0 NOT NULL,
    EXPEDIDO                 NUMBER DEFAULT 0 NOT NULL,
    BLOQUEADO                NUMBER DEFAULT 0 NOT NULL
);
CREATE INDEX IF NOT EXISTS "korva_pcp.lote_entrada_endereco"
    ON "korva_pcp.lote_entrada" (ID_ENDERECO_ALMOXARIFADO, CODIGO_ALMOXARIFADO);
CREATE INDEX IF NOT EXISTS "korva_pcp.lote_entrada_almoxarifado_produto"
    ON "korva_pcp.lote_entrada" (CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO);
CREATE INDEX IF NOT EXISTS "korva_pcp.lote_entrada_produto" ON "korva_pcp.lote_entrada" (SEQUENCIAL_PRODUTO);
-- The columns the webhook document reads from a counted label, so that joining hundreds of thousands of
-- counts to their labels stays in this index instead of visiting each label's row.
CREATE INDEX IF NOT EXISTS "korva_pcp.lote_entrada_contagem"
    ON "korva_pcp.lote_entrada" (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE);

CREATE TABLE IF NOT EXISTS "korva_pcp.hist_bloqueio_lote_entrada" (
    ID_HIST_BLOQUEIO_LOTE_ENTRADA NUMBER NOT NULL PRIMARY KEY,
    ID_LOTE_ENTRADA               NUMBER NOT NULL,
    ID_SETOR_INDUSTRIA            NUMBER,
    ID_MOTIVO_BLOQUEIO            NUMBER,
    BLOQUEADO                     NUMBER NOT NULL,
    DATA_OPERACAO                 DATE,
    USUARIO                       VARCHAR2(30)
);
CREATE INDEX IF NOT EXISTS "korva_pcp.hist_bloqueio_lote_entrada_lote"
    ON "korva_pcp.hist_bloqueio_lote_entrada" (ID_LOTE_ENTRADA);

-- Stock postings of the stand-in's stock model (docs/stock-model.md): signed quantity and weight per
-- product and warehouse at a date; inventory corrections carry ID_INVENTARIO so that reverting finds them.
CREATE TABLE IF NOT EXISTS "korva_pcp.movimento_estoque" (
    ID_MOVIMENTO_ESTOQUE NUMBER NOT NULL PRIMARY KEY,
    DATA_MOVIMENTO       DATE NOT NULL,
    CODIGO_ALMOXARIFADO  NUMBER NOT NULL,
    SEQUENCIAL_PRODUTO   NUMBER NOT NULL,
    QUANTIDADE           NUMBER DEFAULT 0 NOT NULL,
    PESO                 NUMBER DEFAULT 0 NOT NULL,
    ORIGEM               VARCHAR2(20) NOT NULL,
    ID_INVENTARIO        NUMBER,
    NUMERO_CONTAGEM      NUMBER,
    DATA_CRIACAO         DATE,
    USUARIO              VARCHAR2(30)
);
CREATE INDEX IF NOT EXISTS "korva_pcp.movimento_estoque_saldo"
    ON "korva_pcp.movimento_estoque" (CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO, DATA_MOVIMENTO);
CREATE INDEX IF NOT EXISTS "korva_pcp.movimento_estoque_inventario"
    ON "korva_pcp.movimento_estoque" (ID_INVENTARIO);
