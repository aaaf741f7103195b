-- Prepares a class database on PostgreSQL: the roles, the results tables, the functions through
-- which the lab's computers record, and the rights. Run by `zantoria --prepara-server`, which
-- fills in the marks between at signs: the schema (quoted, and as a literal), the columns of
-- tabzantoria and their names, and the layout's version. The program runs it as one
-- transaction: run again it changes nothing, and a failure leaves nothing half done.
--
-- Roles, none of which can log in: zantoria_proprietario owns the tables and the functions;
-- members of zantoria_laboratorio (the lab's computers) may only call the functions; members of
-- zantoria_insegnanti (the teachers) read and manage every row.

-- Only what goes wrong is worth a word.
SET client_min_messages = warning;

DO $ruoli$
DECLARE
    ruolo text;
BEGIN
    FOREACH ruolo IN ARRAY ARRAY['zantoria_proprietario', 'zantoria_laboratorio',
                                 'zantoria_insegnanti'] LOOP
        CONTINUE WHEN EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = ruolo);
        -- Roles belong to the whole server: another database being prepared at the same time
        -- may have made it first.
        BEGIN
            EXECUTE pg_catalog.format('CREATE ROLE %I NOLOGIN', ruolo);
        EXCEPTION WHEN duplicate_object OR unique_violation THEN
            NULL;
        END;
    END LOOP;
END
$ruoli$;

CREATE SCHEMA IF NOT EXISTS @SCHEMA@;
DO $schema$
BEGIN
    -- The schema public belongs to the database's owner and stays so.
    IF @SCHEMA_TESTO@ <> 'public' THEN
        ALTER SCHEMA @SCHEMA@ OWNER TO zantoria_proprietario;
    END IF;
END
$schema$;
-- Nobody else may add a function, a table or a type where the functions look.
REVOKE CREATE ON SCHEMA @SCHEMA@ FROM PUBLIC;
GRANT USAGE ON SCHEMA @SCHEMA@ TO zantoria_laboratorio, zantoria_insegnanti;

CREATE TABLE IF NOT EXISTS @SCHEMA@.tabzantoria (@COLONNE@);
CREATE TABLE IF NOT EXISTS @SCHEMA@.tempizantoria (nome TEXT NOT NULL, campo TEXT NOT NULL,
    quando BIGINT NOT NULL, PRIMARY KEY (nome, campo));
CREATE TABLE IF NOT EXISTS @SCHEMA@.zantoria_schema (versione INTEGER NOT NULL);
INSERT INTO @SCHEMA@.zantoria_schema
    SELECT @VERSIONE@ WHERE NOT EXISTS (SELECT FROM @SCHEMA@.zantoria_schema);

DO $controlli$
DECLARE
    campi text[];
BEGIN
    SELECT array_agg(a.attname::text ORDER BY a.attnum) INTO campi FROM pg_catalog.pg_attribute a
        WHERE a.attrelid = '@SCHEMA@.tabzantoria'::regclass AND a.attnum > 0
        AND NOT a.attisdropped;
    IF campi IS DISTINCT FROM @CAMPI@ THEN
        RAISE EXCEPTION 'la tabella tabzantoria ha campi diversi da quelli del programma: '
            'non viene toccata' USING ERRCODE = 'ZA002';
    END IF;
    IF (SELECT max(versione) FROM @SCHEMA@.zantoria_schema) > @VERSIONE@ THEN
        RAISE EXCEPTION 'l''archivio viene da una versione più recente del programma'
            USING ERRCODE = 'ZA003';
    END IF;
    -- Recording finds the pupil's row by its name alone.
    IF NOT EXISTS (SELECT FROM pg_catalog.pg_index i JOIN pg_catalog.pg_attribute a
                   ON a.attrelid = i.indrelid AND a.attnum = i.indkey[0]
                   WHERE i.indrelid = '@SCHEMA@.tabzantoria'::regclass AND i.indisunique
                   AND i.indnatts = 1 AND i.indpred IS NULL AND a.attname = 'nome') THEN
        IF EXISTS (SELECT nome FROM @SCHEMA@.tabzantoria GROUP BY nome HAVING count(*) > 1) THEN
            RAISE EXCEPTION 'nella tabella tabzantoria lo stesso nome compare più volte'
                USING ERRCODE = 'ZA004';
        END IF;
        CREATE UNIQUE INDEX tabzantoria_nome ON @SCHEMA@.tabzantoria (nome);
    END IF;
END
$controlli$;

ALTER TABLE @SCHEMA@.tabzantoria OWNER TO zantoria_proprietario;
ALTER TABLE @SCHEMA@.tempizantoria OWNER TO zantoria_proprietario;
ALTER TABLE @SCHEMA@.zantoria_schema OWNER TO zantoria_proprietario;

-- Every right on the tables given before, to anyone (the lab's login role of an older set-up,
-- PUBLIC), is taken back; then only what each group needs is given.
DO $diritti$
DECLARE
    t regclass;
    chi text;
BEGIN
    FOREACH t IN ARRAY ARRAY['@SCHEMA@.tabzantoria'::regclass, '@SCHEMA@.tempizantoria'::regclass,
                             '@SCHEMA@.zantoria_schema'::regclass] LOOP
        FOR chi IN SELECT DISTINCT CASE WHEN acl.grantee = 0 THEN 'PUBLIC'
                                        ELSE pg_catalog.quote_ident(r.rolname) END
                   FROM pg_catalog.pg_class c
                   CROSS JOIN LATERAL pg_catalog.aclexplode(c.relacl) acl
                   LEFT JOIN pg_catalog.pg_roles r ON r.oid = acl.grantee
                   WHERE c.oid = t AND acl.grantee <> c.relowner LOOP
            EXECUTE pg_catalog.format('REVOKE ALL ON %s FROM %s', t, chi);
        END LOOP;
    END LOOP;
END
$diritti$;
GRANT SELECT, INSERT, UPDATE, DELETE ON @SCHEMA@.tabzantoria, @SCHEMA@.tempizantoria
    TO zantoria_insegnanti;
GRANT SELECT ON @SCHEMA@.zantoria_schema TO zantoria_laboratorio, zantoria_insegnanti;

-- A day's result without its instant counts as recorded at the start of that day in UTC; a date
-- that is not one counts as none.
CREATE OR REPLACE FUNCTION @SCHEMA@.zantoria_istante(giorno text) RETURNS bigint
LANGUAGE plpgsql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
    IF giorno IS NULL OR giorno !~ '^\d{4}-\d{2}-\d{2}$' THEN
        RETURN NULL;
    END IF;
    RETURN (extract(epoch FROM giorno::date::timestamp AT TIME ZONE 'UTC') * 1000)::bigint;
EXCEPTION WHEN OTHERS THEN
    RETURN NULL;
END
$f$;

CREATE OR REPLACE FUNCTION @SCHEMA@.zantoria_controlla_nome(p_nome text) RETURNS void
LANGUAGE plpgsql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
    IF p_nome IS NULL OR p_nome = '' OR p_nome ~ '[[:cntrl:]]' THEN
        RAISE EXCEPTION 'il nome è vuoto o contiene un carattere di controllo'
            USING ERRCODE = '22023';
    END IF;
END
$f$;

-- Registers a pupil: the row is made when missing; an existing row is left as it is.
CREATE OR REPLACE FUNCTION @SCHEMA@.zantoria_registra(p_nome text, p_indice integer)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
    PERFORM @SCHEMA@.zantoria_controlla_nome(p_nome);
    INSERT INTO @SCHEMA@.tabzantoria (nome, indice) VALUES (p_nome, p_indice)
        ON CONFLICT (nome) DO NOTHING;
END
$f$;

-- One named pupil's row; nothing for a name that is not there.
CREATE OR REPLACE FUNCTION @SCHEMA@.zantoria_riga(p_nome text) RETURNS SETOF @SCHEMA@.tabzantoria
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
    SELECT * FROM @SCHEMA@.tabzantoria WHERE nome = p_nome
$f$;

-- The instants of one named pupil's results.
CREATE OR REPLACE FUNCTION @SCHEMA@.zantoria_tempi(p_nome text)
RETURNS TABLE (campo text, quando bigint)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
    SELECT t.campo, t.quando FROM @SCHEMA@.tempizantoria t WHERE t.nome = p_nome
$f$;

-- Records a pupil's row: p_valori holds every field in the table's order (as text, NULL where
-- none), p_scrivi which of them to write (NULL: all), p_tempi each group's instant in
-- milliseconds (NULL where known only by its day). The row is made when missing and locked.
-- An index already there is kept. Each group of fields (scores and date) is taken only when it
-- is newer by time than the stored one, so an older result never overwrites a newer one. What
-- was written is read back before the end, and anything else raises ZA001.
CREATE OR REPLACE FUNCTION @SCHEMA@.zantoria_scrivi(p_valori text[], p_scrivi boolean[],
                                                    p_tempi bigint[])
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
DECLARE
    campi text[];
    tipi text[];
    gruppi integer;
    nome_alunno text := p_valori[1];
    prima text[];
    dopo text[];
    letta text[];
    tempi_prima bigint[];
    tempi_dopo bigint[];
    tempi_letti bigint[];
    modifiche text[] := '{}';
    data_campo integer;
    arrivo bigint;
    salvato bigint;
    istante bigint;
BEGIN
    SELECT array_agg(a.attname::text ORDER BY a.attnum),
           array_agg(format_type(a.atttypid, a.atttypmod) ORDER BY a.attnum)
        INTO campi, tipi FROM pg_attribute a
        WHERE a.attrelid = '@SCHEMA@.tabzantoria'::regclass AND a.attnum > 0
        AND NOT a.attisdropped;
    gruppi := (cardinality(campi) - 2) / 4;
    IF cardinality(p_valori) IS DISTINCT FROM cardinality(campi)
       OR (p_scrivi IS NOT NULL AND cardinality(p_scrivi) <> cardinality(campi))
       OR cardinality(p_tempi) IS DISTINCT FROM gruppi THEN
        RAISE EXCEPTION 'la riga inviata non ha i campi della tabella' USING ERRCODE = '22023';
    END IF;
    PERFORM @SCHEMA@.zantoria_controlla_nome(nome_alunno);

    INSERT INTO @SCHEMA@.tabzantoria (nome) VALUES (nome_alunno) ON CONFLICT (nome) DO NOTHING;
    PERFORM 1 FROM @SCHEMA@.tabzantoria t WHERE t.nome = nome_alunno FOR UPDATE;
    SELECT array_agg(j.value ORDER BY j.n) INTO prima
        FROM @SCHEMA@.tabzantoria t, json_each_text(row_to_json(t)) WITH ORDINALITY j(k, value, n)
        WHERE t.nome = nome_alunno;
    tempi_prima := array_fill(NULL::bigint, ARRAY[gruppi]);
    FOR g IN 1 .. gruppi LOOP
        SELECT z.quando INTO istante FROM @SCHEMA@.tempizantoria z
            WHERE z.nome = nome_alunno AND z.campo = campi[2 + 4 * g];
        tempi_prima[g] := istante;
    END LOOP;

    dopo := prima;
    tempi_dopo := tempi_prima;
    IF prima[2] IS NULL AND p_valori[2] IS NOT NULL AND coalesce(p_scrivi[2], true) THEN
        dopo[2] := p_valori[2];
        modifiche := modifiche || format('%I = %L::%s', campi[2], p_valori[2], tipi[2]);
    END IF;
    FOR g IN 1 .. gruppi LOOP
        data_campo := 2 + 4 * g;
        arrivo := coalesce(p_tempi[g], @SCHEMA@.zantoria_istante(p_valori[data_campo]));
        salvato := coalesce(tempi_prima[g], @SCHEMA@.zantoria_istante(prima[data_campo]));
        CONTINUE WHEN arrivo IS NULL OR arrivo < salvato;
        FOR i IN data_campo - 3 .. data_campo LOOP
            IF coalesce(p_scrivi[i], true) THEN
                dopo[i] := p_valori[i];
                modifiche := modifiche || format('%I = %L::%s', campi[i], p_valori[i], tipi[i]);
            END IF;
        END LOOP;
        tempi_dopo[g] := p_tempi[g];
        IF p_tempi[g] IS NULL THEN
            DELETE FROM @SCHEMA@.tempizantoria z
                WHERE z.nome = nome_alunno AND z.campo = campi[data_campo];
        ELSE
            INSERT INTO @SCHEMA@.tempizantoria AS z (nome, campo, quando)
                VALUES (nome_alunno, campi[data_campo], p_tempi[g])
                ON CONFLICT (nome, campo) DO UPDATE SET quando = EXCLUDED.quando;
        END IF;
    END LOOP;
    IF cardinality(modifiche) > 0 THEN
        EXECUTE format('UPDATE @SCHEMA@.tabzantoria SET %s WHERE nome = $1',
                       array_to_string(modifiche, ', ')) USING nome_alunno;
    END IF;

    -- Read back: a rule or a trigger added since must not change what was recorded unseen.
    SELECT array_agg(j.value ORDER BY j.n) INTO letta
        FROM @SCHEMA@.tabzantoria t, json_each_text(row_to_json(t)) WITH ORDINALITY j(k, value, n)
        WHERE t.nome = nome_alunno;
    tempi_letti := array_fill(NULL::bigint, ARRAY[gruppi]);
    FOR g IN 1 .. gruppi LOOP
        SELECT z.quando INTO istante FROM @SCHEMA@.tempizantoria z
            WHERE z.nome = nome_alunno AND z.campo = campi[2 + 4 * g];
        tempi_letti[g] := istante;
    END LOOP;
    IF letta IS DISTINCT FROM dopo OR tempi_letti IS DISTINCT FROM tempi_dopo THEN
        RAISE EXCEPTION 'il server ha registrato valori diversi da quelli inviati'
            USING ERRCODE = 'ZA001';
    END IF;
END
$f$;

ALTER FUNCTION @SCHEMA@.zantoria_istante(text) OWNER TO zantoria_proprietario;
ALTER FUNCTION @SCHEMA@.zantoria_controlla_nome(text) OWNER TO zantoria_proprietario;
ALTER FUNCTION @SCHEMA@.zantoria_registra(text, integer) OWNER TO zantoria_proprietario;
ALTER FUNCTION @SCHEMA@.zantoria_riga(text) OWNER TO zantoria_proprietario;
ALTER FUNCTION @SCHEMA@.zantoria_tempi(text) OWNER TO zantoria_proprietario;
ALTER FUNCTION @SCHEMA@.zantoria_scrivi(text[], boolean[], bigint[])
    OWNER TO zantoria_proprietario;

-- Functions may be called by anyone unless taken back.
REVOKE ALL ON FUNCTION @SCHEMA@.zantoria_istante(text), @SCHEMA@.zantoria_controlla_nome(text),
    @SCHEMA@.zantoria_registra(text, integer), @SCHEMA@.zantoria_riga(text),
    @SCHEMA@.zantoria_tempi(text), @SCHEMA@.zantoria_scrivi(text[], boolean[], bigint[])
    FROM PUBLIC;
GRANT EXECUTE ON FUNCTION @SCHEMA@.zantoria_registra(text, integer), @SCHEMA@.zantoria_riga(text),
    @SCHEMA@.zantoria_tempi(text), @SCHEMA@.zantoria_scrivi(text[], boolean[], bigint[])
    TO zantoria_laboratorio, zantoria_insegnanti;
