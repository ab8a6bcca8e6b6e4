// Electrical symbols after IEC 60617, and the wire that they are strung on.
//
// A symbol is described for a wire that runs rightwards from (0, 0) to (largo, 0): `trazos` are polylines,
// `elipses` are [x, y, radius along, radius across], and `letras` stand upright around a point.

import { COLOR, LETRA, TRAZO, con, mancha } from "./estilo.mjs";

const CONTACTO = [[0, 0, 1, 0], [1.1, -2.1, 5.2, 0, 6, 0]];
const ASPA = [[0.3, -0.7, 1.7, 0.7], [0.3, 0.7, 1.7, -0.7]];

function caja(desde, hasta, mitad) {
    return [desde, -mitad, hasta, -mitad, hasta, mitad, desde, mitad, desde, -mitad];
}

export const SIMBOLO = {
    // 08-04-03
    contador: { largo: 8, trazos: [caja(0, 8, 4), [2, -4, 2, 4]], letras: [5, 0, "kWh"] },
    // The same on a level wire, still upright.
    contadorEnLinea: { largo: 8, trazos: [caja(0, 8, 4), [0, -2, 8, -2]], letras: [4, 1, "kWh"] },
    // 07-21-01
    fusible: { largo: 6, trazos: [[0, 0, 6, 0], caja(0.5, 5.5, 1)] },
    // 07-13-05
    automatico: { largo: 6, trazos: CONTACTO.concat(ASPA) },
    // 07-02-01
    interruptor: { largo: 6, trazos: CONTACTO },
    // A switch that a ring around the wire trips.
    diferencial: {
        largo: 10,
        trazos: CONTACTO.concat([[6, 0, 10, 0], [3.1, -1.1, 3.1, -3, 8.2, -3, 8.2, -1.8]]),
        elipses: [[8.2, 0, 0.85, 1.8]],
    },
    // 07-22-03
    descargador: { largo: 8, trazos: [caja(0, 8, 1.8), [0, 0, 5, 0], [3.4, -0.8, 5, 0, 3.4, 0.8]] },
    // 02-15-01
    tierra: { largo: 2, trazos: [[0, -2.3, 0, 2.3], [1, -1.5, 1, 1.5], [2, -0.6, 2, 0.6]] },
    // The stroke that marks the conductors of a line.
    conductores: { largo: 2, trazos: [[0, 0, 2, 0], [0, -1.5, 2, 1.5]] },
    // A line that goes on to a receiver, or on another sheet.
    flecha: { largo: 2, trazos: [[0, 0, 2, 0], [0, -0.8, 2, 0, 0, 0.8]] },
};

// Directions: where a step along the wire, and one across it, lead on the page.
export const DERECHA = { largo: { x: 1, y: 0 }, traves: { x: 0, y: 1 } };
export const ABAJO = { largo: { x: 0, y: 1 }, traves: { x: 1, y: 0 } };
export const ARRIBA = { largo: { x: 0, y: -1 }, traves: { x: 1, y: 0 } };

/** A wire that is drawn as it advances from (x, y). Each call gives the wire back, for the next. */
export class Hilo {
    constructor(lienzo, x, y, sentido, escala = 1) {
        Object.assign(this, { lienzo, x, y, sentido, escala });
    }

    avanzar(largo, trazo = TRAZO.hilo) {
        const tramo = this.situar([0, 0, largo / this.escala, 0]);
        this.lienzo.linea(tramo, trazo);
        return this.irA(tramo[2], tramo[3]);
    }

    /** Advances to an x, or to a y if the wire is vertical. */
    hasta(posicion, trazo = TRAZO.hilo) {
        const { largo } = this.sentido;
        return this.avanzar(largo.x * (posicion - this.x) + largo.y * (posicion - this.y), trazo);
    }

    girar(sentido) {
        this.sentido = sentido;
        return this;
    }

    /** Marks a junction here, and gives the new wire that leaves it. */
    derivar(sentido) {
        this.lienzo.elipse(this.x, this.y, 0.7 * this.escala, 0.7 * this.escala, mancha(COLOR.tinta));
        return new Hilo(this.lienzo, this.x, this.y, sentido, this.escala);
    }

    poner({ largo, trazos, elipses = [], letras }) {
        trazos.forEach(trazo => this.lienzo.linea(this.situar(trazo), TRAZO.hilo));
        for (const [u, v, alLargo, alTraves] of elipses) {
            const [x, y] = this.situar([u, v]);
            const radios = this.sentido === DERECHA ? [alLargo, alTraves] : [alTraves, alLargo];
            this.lienzo.elipse(x, y, radios[0] * this.escala, radios[1] * this.escala, TRAZO.hilo);
        }
        if (letras) {
            const [x, y] = this.situar(letras.slice(0, 2));
            const letra = con(LETRA.dibujo, { puntos: 6.5 * this.escala, alinear: "centro" });
            this.lienzo.texto(letras[2], x - 4 * this.escala, y - 3, 8 * this.escala, 6, letra);
        }
        const fin = this.situar([largo, 0]);
        return this.irA(fin[0], fin[1]);
    }

    irA(x, y) {
        this.x = x;
        this.y = y;
        return this;
    }

    /** Where the points of a symbol that starts here fall on the page. */
    situar(trazo) {
        const { largo, traves } = this.sentido;
        const puntos = [];
        for (let i = 0; i < trazo.length; i += 2) {
            const u = trazo[i] * this.escala, v = trazo[i + 1] * this.escala;
            puntos.push(this.x + u * largo.x + v * traves.x, this.y + u * largo.y + v * traves.y);
        }
        return puntos;
    }
}
