-- The host functions the plug-in's SQL calls, as functions of the server database (a server runs no code of
-- the workstation). They read the session state the connection keeps as settings: korva.user (the user's
-- name), korva.pkg_korva.empresa (set by pkg_korva.set_empresa) and korva.role.

-- The session's company: the one set_empresa chose, else the user's default company, else 1.
CREATE OR REPLACE FUNCTION korva."pkg_korva.get_empresa"() RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
    chosen text := nullif(current_setting('korva.pkg_korva.empresa', true), '');
    default_company numeric;
BEGIN
    IF chosen IS NOT NULL THEN
        RETURN chosen::numeric;
    END IF;
    SELECT u.codigo_empresa_padrao INTO default_company FROM korva.usuario u
     WHERE upper(u.usuario) = upper(current_setting('korva.user', true));
    RETURN coalesce(default_company, 1);
END $$;

-- 1 when the user's row forbids the action; a user without a row may do everything.
CREATE OR REPLACE FUNCTION korva.usuario_proibe(direito text) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
    flag numeric;
BEGIN
    SELECT CASE direito WHEN 'NO_INSERT' THEN u.no_insert WHEN 'NO_UPDATE' THEN u.no_update ELSE u.no_delete END
      INTO flag FROM korva.usuario u WHERE upper(u.usuario) = upper(current_setting('korva.user', true));
    RETURN CASE WHEN flag = 1 THEN 1 ELSE 0 END;
END $$;
CREATE OR REPLACE FUNCTION korva."pkg_korva.get_no_insert"() RETURNS numeric LANGUAGE sql STABLE
    AS $$ SELECT korva.usuario_proibe('NO_INSERT') $$;
CREATE OR REPLACE FUNCTION korva."pkg_korva.get_no_update"() RETURNS numeric LANGUAGE sql STABLE
    AS $$ SELECT korva.usuario_proibe('NO_UPDATE') $$;
CREATE OR REPLACE FUNCTION korva."pkg_korva.get_no_delete"() RETURNS numeric LANGUAGE sql STABLE
    AS $$ SELECT korva.usuario_proibe('NO_DELETE') $$;

-- A user listed in korva.usuario_empresa may use only the listed companies; other users may use all.
CREATE OR REPLACE FUNCTION korva.permissao_empresa(empresa numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (
        SELECT 1 FROM korva_fis.empresa e WHERE e.codigo_empresa = empresa AND (
            NOT EXISTS (SELECT 1 FROM korva.usuario_empresa u
                         WHERE upper(u.usuario) = upper(current_setting('korva.user', true)))
            OR EXISTS (SELECT 1 FROM korva.usuario_empresa u
                        WHERE upper(u.usuario) = upper(current_setting('korva.user', true))
                          AND u.codigo_empresa = e.codigo_empresa))) THEN 1 ELSE 0 END
$$;

-- The only role of the stand-in is KORVA_USER; its password is the setting SENHA_ROLE_KORVA_USER.
CREATE OR REPLACE FUNCTION korva.set_role(papel text, senha text) RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
    role_name text := upper(btrim(coalesce(papel, '')));
    expected text;
BEGIN
    SELECT c.valor INTO expected FROM korva.configuracao c WHERE c.nome = 'SENHA_ROLE_' || role_name;
    IF role_name = '' OR expected IS NULL THEN
        RAISE EXCEPTION 'ORA-01919: role ''%'' does not exist', role_name;
    END IF;
    IF coalesce(senha, '') <> expected THEN
        RAISE EXCEPTION 'ORA-01979: missing or invalid password for role ''%''', role_name;
    END IF;
    PERFORM set_config('korva.role', role_name, false);
    RETURN 1;
END $$;

-- The readable text of a raw database error: the message of korva.mensagem_erro whose constraint name, else
-- whose error code or marker text, occurs in it (the longest match wins); without one, the text without the
-- PL/SQL call-stack lines and the "ORA-nnnnn: " prefixes.
CREATE OR REPLACE FUNCTION korva."pkg_erro.mensagem_erro"(texto text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    registered text;
    kept text[] := '{}';
    line text;
BEGIN
    IF btrim(coalesce(texto, ''), E' \t\r\n') = '' THEN
        RETURN nullif(texto, '');
    END IF;
    BEGIN
        SELECT m.mensagem INTO registered FROM korva.mensagem_erro m
         WHERE strpos(upper(texto), upper(m.nome_constraint)) > 0
            OR (m.nome_constraint IS NULL AND strpos(upper(texto), upper(m.codigo_erro)) > 0)
         ORDER BY m.nome_constraint IS NULL, length(coalesce(m.nome_constraint, m.codigo_erro)) DESC
         LIMIT 1;
    EXCEPTION WHEN OTHERS THEN
        -- The error window must always get a text, even when the message table cannot be read.
        registered := NULL;
    END;
    IF coalesce(registered, '') <> '' THEN
        RETURN registered;
    END IF;
    FOREACH line IN ARRAY string_to_array(texto, E'\n') LOOP
        line := btrim(line, E' \t\r');
        CONTINUE WHEN line = '' OR line ~ '^ORA-06(512|550):';
        kept := kept || regexp_replace(line, '^(ORA-\d{5}:\s*)+', '');
    END LOOP;
    IF cardinality(kept) = 0 THEN
        RETURN btrim(texto, E' \t\r\n');
    END IF;
    RETURN array_to_string(kept, E'\n');
END $$;
