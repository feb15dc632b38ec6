-- Schema KORVA: shared utilities of the host and the stand-in's own user, rights and message tables.
-- Session-private tables of this schema (korva.clausula_in, korva.korva_session) are in session.sql.

-- Database users known to the stand-in; a user without a row has every right and the default company 1.
CREATE TABLE IF NOT EXISTS "korva.usuario" (
    USUARIO               VARCHAR2(30) NOT NULL PRIMARY KEY,
    NOME                  VARCHAR2(100),
    CODIGO_EMPRESA_PADRAO NUMBER,
    NO_INSERT             NUMBER DEFAULT 0 NOT NULL,
    NO_UPDATE             NUMBER DEFAULT 0 NOT NULL,
    NO_DELETE             NUMBER DEFAULT 0 NOT NULL
);

-- Companies a user may use; a user without rows here may use every company.
CREATE TABLE IF NOT EXISTS "korva.usuario_empresa" (
    USUARIO        VARCHAR2(30) NOT NULL,
    CODIGO_EMPRESA NUMBER NOT NULL,
    PRIMARY KEY (USUARIO, CODIGO_EMPRESA)
);

-- Readable texts for raw database errors: matched by constraint name first, then by error code or marker text.
CREATE TABLE IF NOT EXISTS "korva.mensagem_erro" (
    ID_MENSAGEM_ERRO NUMBER NOT NULL PRIMARY KEY,
    CODIGO_ERRO      VARCHAR2(100),
    NOME_CONSTRAINT  VARCHAR2(200),
    MENSAGEM         VARCHAR2(2000) NOT NULL
);

-- Settings of the stand-in database (name/value).
CREATE TABLE IF NOT EXISTS "korva.configuracao" (
    NOME  VARCHAR2(100) NOT NULL PRIMARY KEY,
    VALOR VARCHAR2(4000)
);

INSERT OR IGNORE INTO "korva.configuracao" (NOME, VALOR) VALUES ('SENHA_ROLE_KORVA_USER', 'korva');

INSERT OR IGNORE INTO "korva.mensagem_erro" (ID_MENSAGEM_ERRO, CODIGO_ERRO, NOME_CONSTRAINT, MENSAGEM) VALUES
    (1, 'ORA-00001', NULL, 'Registro já cadastrado no sistema.'),
    (2, 'UNIQUE constraint failed', NULL, 'Registro já cadastrado no sistema.'),
    (3, 'ORA-01400', NULL, 'Campo obrigatório não informado.'),
    (4, 'NOT NULL constraint failed', NULL, 'Campo obrigatório não informado.'),
    (5, 'ORA-02292', NULL, 'Registro possui dependentes e não pode ser excluído.'),
    (6, 'ORA-02291', NULL, 'Registro relacionado não cadastrado no sistema.'),
    (7, 'FOREIGN KEY constraint failed', NULL, 'Registro relacionado não cadastrado ou com dependentes.'),
    (8, 'ORA-00054', NULL, 'Registro em uso por outro usuário. Tente novamente em instantes.'),
    (9, 'database is locked', NULL, 'Registro em uso por outro usuário. Tente novamente em instantes.'),
    (10, 'ORA-01979', NULL, 'Senha do papel de acesso inválida. Verifique a configuração.'),
    (11, NULL, 'korva_pcp.inventario_produto.sequencial_produto', 'Produto não informado ou não cadastrado.'),
    (12, NULL, 'korva_pcp.inventario_produto.id_inventario, korva_pcp.inventario_produto.sequencial_produto',
        'O produto já foi incluído no inventário.'),
    (13, NULL, 'korva_pcp.inventario_endereco.id_inventario, korva_pcp.inventario_endereco.codigo_almoxarifado',
        'O endereço já foi incluído no inventário.'),
    -- The same constraints as a database server names them.
    (14, NULL, 'column "sequencial_produto" of relation "inventario_produto"', 'Produto não informado ou não cadastrado.'),
    (15, NULL, '"inventario_produto_unico"', 'O produto já foi incluído no inventário.'),
    (16, NULL, '"inventario_endereco_unico"', 'O endereço já foi incluído no inventário.');
