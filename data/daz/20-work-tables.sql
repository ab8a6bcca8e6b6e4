-- The work tables from which the templates read the supply-line documents. Each holds one sheet or one supply
-- line at a time. Their data columns have no type, so that a value stays the number or the text that it was.

-- The one sheet of the design report that is being printed: lists of positions joined by ";".
CREATE TABLE TempQuelix1 (
    IdDaz INTEGER,
    Dato1, Dato2, Dato3, Dato4, Dato5, Dato6, Dato7, Dato8, Dato9, Dato10, Dato11, Dato12,
    Dato13, Dato14, Dato15, Dato16, Dato17, Dato18, Dato19, Dato20, Dato21, Dato22, Dato23, Dato24,
    Dato25, Dato26, Dato27, Dato28, Dato29, Dato30, Dato31
);

-- A row for each consumer of a line, for the design report to group.
CREATE TABLE TempDerivaciones (
    IdDaz INTEGER,
    Dato1, Dato2, Dato3, Dato4, Dato5, Dato6, Dato7, Dato8, Dato9, Dato10, Dato11, Dato12, Dato13
);

-- The calculation table of a line. Tipo is 0 for the line itself, and otherwise the meter's TipoContador.
CREATE TABLE TempMemoria (
    IdDaz INTEGER,
    orden INTEGER,
    Tipo INTEGER,
    Dato1, Dato2, Dato3, Dato4, Dato5, Dato6, Dato7, Dato8, Dato9, Dato10, Dato11,
    Dato12, Dato13, Dato14, Dato15, Dato16, Dato17, Dato18, Dato19, Dato20, Dato21, Dato22
);

-- The line whose diagram is being printed.
CREATE TABLE imprimir (
    Id INTEGER PRIMARY KEY,
    imprimirDAZ INTEGER
);
INSERT INTO imprimir VALUES (1, 0);

-- The meters of the line idlga, for its diagram: six tables of one row, with a column for each position.
CREATE TABLE TempTipoContador (
    Id INTEGER PRIMARY KEY,
    idlga INTEGER,
    Tipo0, Tipo1, Tipo2, Tipo3, Tipo4, Tipo5, Tipo6, Tipo7, Tipo8,
    Tipo9, Tipo10, Tipo11, Tipo12, Tipo13, Tipo14, Tipo15, Tipo16, Tipo17,
    Tipo18, Tipo19, Tipo20, Tipo21, Tipo22, Tipo23, Tipo24, Tipo25, Tipo26,
    Tipo27, Tipo28, Tipo29, Tipo30, Tipo31, Tipo32, Tipo33, Tipo34, Tipo35,
    Tipo36, Tipo37, Tipo38, Tipo39, Tipo40, Tipo41, Tipo42, Tipo43, Tipo44,
    Tipo45, Tipo46, Tipo47, Tipo48, Tipo49, Tipo50, Tipo51, Tipo52, Tipo53
);
INSERT INTO TempTipoContador (Id, idlga) VALUES (1, 0);

CREATE TABLE TempSeccioContador (
    Id INTEGER PRIMARY KEY,
    idlga INTEGER,
    Seccion0, Seccion1, Seccion2, Seccion3, Seccion4, Seccion5, Seccion6, Seccion7, Seccion8,
    Seccion9, Seccion10, Seccion11, Seccion12, Seccion13, Seccion14, Seccion15, Seccion16, Seccion17,
    Seccion18, Seccion19, Seccion20, Seccion21, Seccion22, Seccion23, Seccion24, Seccion25, Seccion26,
    Seccion27, Seccion28, Seccion29, Seccion30, Seccion31, Seccion32, Seccion33, Seccion34, Seccion35,
    Seccion36, Seccion37, Seccion38, Seccion39, Seccion40, Seccion41, Seccion42, Seccion43, Seccion44,
    Seccion45, Seccion46, Seccion47, Seccion48, Seccion49, Seccion50, Seccion51, Seccion52, Seccion53
);
INSERT INTO TempSeccioContador (Id, idlga) VALUES (1, 0);

CREATE TABLE TempPotenciaContador (
    Id INTEGER PRIMARY KEY,
    idlga INTEGER,
    Potencia0, Potencia1, Potencia2, Potencia3, Potencia4, Potencia5, Potencia6, Potencia7,
    Potencia8, Potencia9, Potencia10, Potencia11, Potencia12, Potencia13, Potencia14, Potencia15,
    Potencia16, Potencia17, Potencia18, Potencia19, Potencia20, Potencia21, Potencia22, Potencia23,
    Potencia24, Potencia25, Potencia26, Potencia27, Potencia28, Potencia29, Potencia30, Potencia31,
    Potencia32, Potencia33, Potencia34, Potencia35, Potencia36, Potencia37, Potencia38, Potencia39,
    Potencia40, Potencia41, Potencia42, Potencia43, Potencia44, Potencia45, Potencia46, Potencia47,
    Potencia48, Potencia49, Potencia50, Potencia51, Potencia52, Potencia53
);
INSERT INTO TempPotenciaContador (Id, idlga) VALUES (1, 0);

CREATE TABLE TempIgaContador (
    Id INTEGER PRIMARY KEY,
    idlga INTEGER,
    Iga0, Iga1, Iga2, Iga3, Iga4, Iga5, Iga6, Iga7, Iga8,
    Iga9, Iga10, Iga11, Iga12, Iga13, Iga14, Iga15, Iga16, Iga17,
    Iga18, Iga19, Iga20, Iga21, Iga22, Iga23, Iga24, Iga25, Iga26,
    Iga27, Iga28, Iga29, Iga30, Iga31, Iga32, Iga33, Iga34, Iga35,
    Iga36, Iga37, Iga38, Iga39, Iga40, Iga41, Iga42, Iga43, Iga44,
    Iga45, Iga46, Iga47, Iga48, Iga49, Iga50, Iga51, Iga52, Iga53
);
INSERT INTO TempIgaContador (Id, idlga) VALUES (1, 0);

CREATE TABLE TempDifContador (
    Id INTEGER PRIMARY KEY,
    idlga INTEGER,
    Dif0, Dif1, Dif2, Dif3, Dif4, Dif5, Dif6, Dif7, Dif8,
    Dif9, Dif10, Dif11, Dif12, Dif13, Dif14, Dif15, Dif16, Dif17,
    Dif18, Dif19, Dif20, Dif21, Dif22, Dif23, Dif24, Dif25, Dif26,
    Dif27, Dif28, Dif29, Dif30, Dif31, Dif32, Dif33, Dif34, Dif35,
    Dif36, Dif37, Dif38, Dif39, Dif40, Dif41, Dif42, Dif43, Dif44,
    Dif45, Dif46, Dif47, Dif48, Dif49, Dif50, Dif51, Dif52, Dif53
);
INSERT INTO TempDifContador (Id, idlga) VALUES (1, 0);

CREATE TABLE TempComenContador (
    Id INTEGER PRIMARY KEY,
    idlga INTEGER,
    Comen0, Comen1, Comen2, Comen3, Comen4, Comen5, Comen6, Comen7, Comen8,
    Comen9, Comen10, Comen11, Comen12, Comen13, Comen14, Comen15, Comen16, Comen17,
    Comen18, Comen19, Comen20, Comen21, Comen22, Comen23, Comen24, Comen25, Comen26,
    Comen27, Comen28, Comen29, Comen30, Comen31, Comen32, Comen33, Comen34, Comen35,
    Comen36, Comen37, Comen38, Comen39, Comen40, Comen41, Comen42, Comen43, Comen44,
    Comen45, Comen46, Comen47, Comen48, Comen49, Comen50, Comen51, Comen52, Comen53
);
INSERT INTO TempComenContador (Id, idlga) VALUES (1, 0);

-- What the three pages of the diagram read: a line, with its meters while the tables above are filled for it.
-- Each template draws its own 18 positions.
CREATE VIEW DadesDAZ_C AS
SELECT DadesDAZ.IdDaz AS "DadesDAZ.IdDAZ", *
FROM DadesDAZ
LEFT JOIN DadesDAZ2 USING (IdDaz)
LEFT JOIN (
    SELECT * FROM TempTipoContador
    JOIN TempSeccioContador USING (Id, idlga)
    JOIN TempPotenciaContador USING (Id, idlga)
    JOIN TempIgaContador USING (Id, idlga)
    JOIN TempDifContador USING (Id, idlga)
    JOIN TempComenContador USING (Id, idlga)
) ON idlga = DadesDAZ.IdDaz;
CREATE VIEW DadesDAZ2_C AS SELECT * FROM DadesDAZ_C;
CREATE VIEW DadesDAZ3_C AS SELECT * FROM DadesDAZ_C;
