-- The catalogues behind the menu "Tablas".
--
-- Sections are for PVC copper, one circuit in a tube (method B1): the smallest that carries the rating, and
-- never below ITC-BT-25. The protective conductor follows ITC-BT-18. They are proposals that the installer
-- can change. The start-up upgrade adds the 230 V three-phase main switches and a few receivers.

-- The section proposed for a circuit: Descripcion is the breaker's rating in amperes.
CREATE TABLE LineasInteriores (
    IdLineaInterior INTEGER PRIMARY KEY,
    Descripcion INTEGER,
    Seccion TEXT,
    Tension INTEGER
);
INSERT INTO LineasInteriores (Descripcion, Tension, Seccion) VALUES
    (6, 230, '2x1,5+1,5TT'), (6, 400, '4x1,5+1,5TT'),
    (10, 230, '2x1,5+1,5TT'), (10, 400, '4x1,5+1,5TT'),
    (16, 230, '2x2,5+2,5TT'), (16, 400, '4x2,5+2,5TT'),
    (20, 230, '2x4+4TT'), (20, 400, '4x4+4TT'),
    (25, 230, '2x6+6TT'), (25, 400, '4x6+6TT'),
    (32, 230, '2x6+6TT'), (32, 400, '4x6+6TT'),
    (40, 230, '2x10+10TT'), (40, 400, '4x10+10TT'),
    (50, 230, '2x16+16TT'), (50, 400, '4x16+16TT'),
    (63, 230, '2x16+16TT'), (63, 400, '4x25+16TT'),
    (80, 230, '2x25+16TT'), (80, 400, '4x35+16TT'),
    (100, 230, '2x35+16TT'), (100, 400, '4x50+25TT'),
    (125, 230, '2x70+35TT'), (125, 400, '4x70+35TT'),
    (160, 230, '2x95+50TT'), (160, 400, '4x95+50TT');

-- The derivation line proposed for a main switch: Tipo is 'M' (single-phase) or 'T' (three-phase).
CREATE TABLE Igas (
    IdIga INTEGER PRIMARY KEY,
    Descripcion NUMERIC,
    Tension INTEGER,
    Tipo TEXT,
    Seccion TEXT,
    Indicador INTEGER DEFAULT 1
);
INSERT INTO Igas (Descripcion, Tension, Tipo, Seccion) VALUES
    (16, 230, 'M', '2x6+6TT'), (16, 400, 'T', '4x6+6TT'),
    (20, 230, 'M', '2x6+6TT'), (20, 400, 'T', '4x6+6TT'),
    (25, 230, 'M', '2x6+6TT'), (25, 400, 'T', '4x6+6TT'),
    (32, 230, 'M', '2x10+10TT'), (32, 400, 'T', '4x10+10TT'),
    (40, 230, 'M', '2x10+10TT'), (40, 400, 'T', '4x10+10TT'),
    (50, 230, 'M', '2x16+16TT'), (50, 400, 'T', '4x16+16TT'),
    (63, 230, 'M', '2x25+16TT'), (63, 400, 'T', '4x25+16TT'),
    (80, 400, 'T', '4x35+16TT'),
    (100, 400, 'T', '4x50+25TT'),
    (125, 400, 'T', '4x70+35TT'),
    (160, 400, 'T', '4x95+50TT');

CREATE TABLE Receptores (
    IdReceptor INTEGER PRIMARY KEY,
    Descripcion TEXT,
    Indicador INTEGER DEFAULT 1
);
INSERT INTO Receptores (Descripcion) VALUES
    ('SUBCUADRO'), ('ALUMBRADO'), ('TOMAS DE USO GENERAL'),
    ('COCINA Y HORNO'), ('LAVADORA'), ('TERMO ELÉCTRICO'),
    ('TOMAS DE BAÑO Y COCINA'), ('CALEFACCIÓN'), ('AIRE ACONDICIONADO'),
    ('SECADORA'), ('AUTOMATIZACIÓN'), ('ALUMBRADO DE EMERGENCIA'),
    ('ALUMBRADO DE ESCALERA'), ('ASCENSOR'), ('GRUPO DE PRESIÓN'),
    ('PORTERO AUTOMÁTICO'), ('PUERTA DE GARAJE'), ('EXTRACCIÓN'),
    ('RÓTULO'), ('CÁMARA FRIGORÍFICA'), ('MOTOR');

CREATE TABLE Destinos (
    IdDestino INTEGER PRIMARY KEY,
    Descripcion TEXT
);
INSERT INTO Destinos (Descripcion) VALUES
    ('VIVIENDAS'), ('SERVICIOS COMUNES'), ('INSTALACIONES INDUSTRIALES'),
    ('LOCAL COMERCIAL'), ('OFICINAS'), ('GARAJE'),
    ('LOCAL DE PÚBLICA CONCURRENCIA'), ('ALUMBRADO EXTERIOR'), ('PROVISIONAL DE OBRA'),
    ('PISCINA');
