-- The clients, the installer company with its technicians, and the numbering of projects.

CREATE TABLE Clientes (
    IdCliente INTEGER PRIMARY KEY,
    Dni TEXT,
    Titular TEXT,
    Via TEXT,
    Direccion TEXT,
    Numero TEXT,
    Piso TEXT,
    Puerta TEXT,
    Poblacion TEXT,
    CodigoPostal TEXT,
    Provincia TEXT,
    Telefono TEXT,
    Fax TEXT,
    Email TEXT
);

-- At most one row, with IdEmpresa 1. Certificado is the path of the company's certificate, a PDF.
CREATE TABLE Empresa (
    IdEmpresa INTEGER PRIMARY KEY,
    Nombre TEXT,
    Nif TEXT,
    Reic TEXT,
    Direccion TEXT,
    Poblacion TEXT,
    CodigoPostal TEXT,
    Provincia TEXT,
    Telefono TEXT,
    Fax TEXT,
    Email TEXT,
    Certificado TEXT
);

-- IdTecnico runs from 1 to 5. Categoria is 'B' (basic) or 'E' (specialist).
CREATE TABLE Tecnicos (
    IdTecnico INTEGER PRIMARY KEY,
    Nombre TEXT,
    Apellidos TEXT,
    Dni TEXT,
    Carnet TEXT,
    Categoria TEXT
);

-- The last project number given out.
CREATE TABLE Contador (
    Id INTEGER PRIMARY KEY,
    ultimo INTEGER
);
INSERT INTO Contador VALUES (1, 0);

-- The secondary supply lines of a project; its main one is CabeceraProyecto2.ProyectoDaz.
CREATE TABLE AsignacionesDAZ (
    IdProyecto INTEGER NOT NULL DEFAULT 0,
    IdDaz REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (IdProyecto, IdDaz)
);
