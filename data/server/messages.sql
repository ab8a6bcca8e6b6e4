-- The two tables of the message server, for MariaDB or MySQL. The program only reads them.

-- One row for each program.
CREATE TABLE Missatgeria (
    IdPrograma    VARCHAR(50) NOT NULL,
    Missatge      TEXT,          -- blank: nothing is shown
    Actualitzacio INT DEFAULT 0, -- 1: the message announces an update
    Obligatoria   INT DEFAULT 0  -- 1: that update is compulsory
) CHARACTER SET utf8mb4;

-- One row, with a column for each program.
CREATE TABLE Sistema (
    Ver_Quelix VARCHAR(20)
) CHARACTER SET utf8mb4;

INSERT INTO Missatgeria VALUES ('Quelix', '', 0, 0);
INSERT INTO Sistema VALUES ('2.41');
