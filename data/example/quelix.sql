-- The example company and its clients, all made up. tools/ejemplo adds their projects.

INSERT INTO Empresa
    (IdEmpresa, Nombre, Nif, Reic, Direccion, Poblacion, CodigoPostal, Provincia, Telefono, Fax, Email, Certificado)
VALUES
    (1, 'Instalaciones Ejemplo, S.L.', 'B00000018', 'EI-000123', 'Calle del Voltio, 12', 'Villaejemplo', '28999',
     'Madrid', '910000100', '910000101', 'taller@example.org', '');

INSERT INTO Tecnicos (IdTecnico, Nombre, Apellidos, Dni, Carnet, Categoria) VALUES
    (1, 'Lucía', 'Modelo Ibáñez', '00000001R', 'BT-000451', 'E'),
    (2, 'Andrés', 'Muestra Gil', '00000002W', 'BT-000872', 'B');

INSERT INTO Clientes
    (IdCliente, Dni, Titular, Via, Direccion, Numero, Piso, Puerta, Poblacion, CodigoPostal, Provincia,
     Telefono, Fax, Email)
VALUES
    (1, '00000003A', 'María Muñoz Ejemplar', 'Calle', 'de los Álamos', '8', '3º', 'B', 'Villaejemplo', '28999',
     'Madrid', '600000201', '', 'maria@example.org'),
    (2, 'B00000034', 'Panadería La Muestra, S.L.', 'Plaza', 'del Mercado', '4', 'Bajo', '', 'Pruebas del Río',
     '45999', 'Toledo', '925000202', '925000203', 'obrador@example.org'),
    (3, 'H00000026', 'Comunidad de Propietarios Edificio Amperio', 'Avenida', 'del Amperio', '20', '', '',
     'Villaejemplo', '28999', 'Madrid', '910000204', '', 'comunidad@example.org'),
    (4, '00000004G', 'Íñigo Ficticio Peña', 'Paseo', 'de la Estación', '31', '1º', 'A', 'Villaejemplo', '28999',
     'Madrid', '600000205', '', ''),
    (5, '00000005M', 'Núria Exemple i Soler', 'Carrer', 'de l''Om', '7', '2n', '1a', 'Vilaprova', '08999',
     'Barcelona', '600000206', '', 'nuria@example.org');
