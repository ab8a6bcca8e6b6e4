-- The work tables of the one-line diagrams, and the views that the documents read.
--
-- A work table holds the last project prepared (src/documents/TablasEsquema.h): one row for each differential,
-- with its seven lines side by side.

-- The main panel. ResumenSubcuadros, in row 0, counts the IGA sub-panels by their breaker: "2X25,1X40".
CREATE TABLE tempEsquema (
    IdDif INTEGER PRIMARY KEY, idProyecto INTEGER,
    Intensidad INTEGER, Sensibilidad INTEGER, DifSinDiferencial INTEGER DEFAULT 0, DifClasse TEXT,
    ResumenSubcuadros TEXT,
    Pia1 TEXT, Seccion1 TEXT, Receptor1 TEXT, Potencia1 REAL, TipoCable1 TEXT, Letras1 TEXT,
    Pia2 TEXT, Seccion2 TEXT, Receptor2 TEXT, Potencia2 REAL, TipoCable2 TEXT, Letras2 TEXT,
    Pia3 TEXT, Seccion3 TEXT, Receptor3 TEXT, Potencia3 REAL, TipoCable3 TEXT, Letras3 TEXT,
    Pia4 TEXT, Seccion4 TEXT, Receptor4 TEXT, Potencia4 REAL, TipoCable4 TEXT, Letras4 TEXT,
    Pia5 TEXT, Seccion5 TEXT, Receptor5 TEXT, Potencia5 REAL, TipoCable5 TEXT, Letras5 TEXT,
    Pia6 TEXT, Seccion6 TEXT, Receptor6 TEXT, Potencia6 REAL, TipoCable6 TEXT, Letras6 TEXT,
    Pia7 TEXT, Seccion7 TEXT, Receptor7 TEXT, Potencia7 REAL, TipoCable7 TEXT, Letras7 TEXT
);

-- The sub-panels fed from a differential. IdDif is that differential, IdDifSub one of the sub-panel's own.
CREATE TABLE tempEsquemaSub (
    IdDif INTEGER NOT NULL, IdDifSub INTEGER NOT NULL, idProyecto INTEGER,
    Intensidad INTEGER, Sensibilidad INTEGER, SubSinDiferencial INTEGER DEFAULT 0, DifClasseSubPia TEXT,
    Disjuntor INTEGER, IntSub INTEGER,
    Pia1 TEXT, Seccion1 TEXT, Receptor1 TEXT, Potencia1 REAL, TipoCable1 TEXT, Letras1 TEXT,
    Pia2 TEXT, Seccion2 TEXT, Receptor2 TEXT, Potencia2 REAL, TipoCable2 TEXT, Letras2 TEXT,
    Pia3 TEXT, Seccion3 TEXT, Receptor3 TEXT, Potencia3 REAL, TipoCable3 TEXT, Letras3 TEXT,
    Pia4 TEXT, Seccion4 TEXT, Receptor4 TEXT, Potencia4 REAL, TipoCable4 TEXT, Letras4 TEXT,
    Pia5 TEXT, Seccion5 TEXT, Receptor5 TEXT, Potencia5 REAL, TipoCable5 TEXT, Letras5 TEXT,
    Pia6 TEXT, Seccion6 TEXT, Receptor6 TEXT, Potencia6 REAL, TipoCable6 TEXT, Letras6 TEXT,
    Pia7 TEXT, Seccion7 TEXT, Receptor7 TEXT, Potencia7 REAL, TipoCable7 TEXT, Letras7 TEXT,
    PRIMARY KEY (IdDif, IdDifSub)
);

-- The sub-panels fed from the main switch. Here IdDif is one of the sub-panel's own differentials.
CREATE TABLE tempEsquemaSubIga (
    SubCuadro INTEGER NOT NULL, IdDif INTEGER NOT NULL, idProyecto INTEGER,
    Intensidad INTEGER, Sensibilidad INTEGER, SubSinDiferencial INTEGER DEFAULT 0, DifClasseSubIga TEXT,
    Disjuntor INTEGER, intdifsubcuadro INTEGER, DirectoReceptor INTEGER DEFAULT 0,
    Pia1 TEXT, Seccion1 TEXT, Receptor1 TEXT, Potencia1 REAL, TipoCable1 TEXT, Letras1 TEXT,
    Pia2 TEXT, Seccion2 TEXT, Receptor2 TEXT, Potencia2 REAL, TipoCable2 TEXT, Letras2 TEXT,
    Pia3 TEXT, Seccion3 TEXT, Receptor3 TEXT, Potencia3 REAL, TipoCable3 TEXT, Letras3 TEXT,
    Pia4 TEXT, Seccion4 TEXT, Receptor4 TEXT, Potencia4 REAL, TipoCable4 TEXT, Letras4 TEXT,
    Pia5 TEXT, Seccion5 TEXT, Receptor5 TEXT, Potencia5 REAL, TipoCable5 TEXT, Letras5 TEXT,
    Pia6 TEXT, Seccion6 TEXT, Receptor6 TEXT, Potencia6 REAL, TipoCable6 TEXT, Letras6 TEXT,
    Pia7 TEXT, Seccion7 TEXT, Receptor7 TEXT, Potencia7 REAL, TipoCable7 TEXT, Letras7 TEXT,
    PRIMARY KEY (SubCuadro, IdDif)
);

-- Each view joins its table with the project's header. Those of the diagrams add the differential's voltage
-- system (TensionDif), and those of the sub-panels the line that feeds them.

-- DisjuntorLinea is not 0 where the differential feeds a sub-panel. SubcuadrosIga numbers, from 1, those that
-- the main switch feeds: "1,3".
CREATE VIEW ConsultaA AS
SELECT c.IdProyecto AS "CabeceraProyecto.IdProyecto", c.*, t.*, d.TensionDif, f.Disjuntor AS DisjuntorLinea,
    (SELECT group_concat(SubCuadro + 1) FROM CabeceraSubcuadroIga WHERE IdProyecto = c.IdProyecto) AS SubcuadrosIga
FROM tempEsquema t
JOIN CabeceraProyecto c ON c.IdProyecto = t.idProyecto
LEFT JOIN DetalleProyecto d ON (d.IdProyecto, d.IdDiferencial, d.IdPia) = (t.idProyecto, t.IdDif, 1)
LEFT JOIN CabeceraSubcuadro f ON (f.IdProyecto, f.IdDiferencial) = (t.idProyecto, t.IdDif);

CREATE VIEW ConsultaASubcuadro AS
SELECT c.IdProyecto AS "CabeceraProyecto.IdProyecto", c.*, t.*, d.TensionDiferencialSub AS TensionDif,
    f.Disjuntor AS DisjuntorLinea, f.InterruptorSub AS InterruptorLinea, f.TensionSubcuadro,
    f.SeccionDisjuntor, f.TipoCableDisjuntor, f.LongitudDisjuntor, f.KwDisjuntor, f.CaidaParcialDisjuntor
FROM tempEsquemaSub t
JOIN CabeceraProyecto c ON c.IdProyecto = t.idProyecto
LEFT JOIN Subcuadro d
    ON (d.IdProyecto, d.IdDiferencial, d.IdDiferencialSub, d.IdPia) = (t.idProyecto, t.IdDif, t.IdDifSub, 1)
LEFT JOIN CabeceraSubcuadro f ON (f.IdProyecto, f.IdDiferencial) = (t.idProyecto, t.IdDif);

CREATE VIEW ConsultaASubcuadroIga AS
SELECT c.IdProyecto AS "CabeceraProyecto.IdProyecto", c.*, t.*, d.TensionDiferencialSub AS TensionDif,
    f.Disjuntor AS DisjuntorLinea, f.InterruptorSub AS InterruptorLinea, f.TensionSubcuadro,
    f.SeccionDisjuntor, f.TipoCableDisjuntor, f.LongitudDisjuntor, f.KwDisjuntor, f.CaidaParcialDisjuntor
FROM tempEsquemaSubIga t
JOIN CabeceraProyecto c ON c.IdProyecto = t.idProyecto
LEFT JOIN SubcuadroIga d
    ON (d.IdProyecto, d.SubCuadro, d.IdDiferencial, d.IdPia) = (t.idProyecto, t.SubCuadro, t.IdDif, 1)
LEFT JOIN CabeceraSubcuadroIga f ON (f.IdProyecto, f.SubCuadro) = (t.idProyecto, t.SubCuadro);

-- The lines in use of the main panel. A project without any gives one row, with its header alone.
CREATE VIEW ConsultaBMemoria AS
SELECT c.IdProyecto AS "CabeceraProyecto.IdProyecto", c.*, d.*
FROM CabeceraProyecto c
LEFT JOIN DetalleProyecto d ON d.IdProyecto = c.IdProyecto AND d.ValorPia <> '';
