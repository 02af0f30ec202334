// Usuario errático en cada pantalla del asistente: textos al azar en los campos, listas,
// botones y opciones, respuestas al azar. Tras cada acción: nada muestra "nan"/"inf", todo
// número del modelo es finito y el modelo sigue siendo coherente.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <random>
#include <set>
#include <string>

#include "analysis/Fuerzas.h"
#include "data/CarpetaTemporal.h"
#include "soporte/Ayudas.h"
#include "soporte/EjesPrueba.h"
#include "soporte/ResultadoFatigaPrueba.h"

namespace ejes::prueba {
namespace {

// ---- Comprobaciones del modelo ----

bool Finito(float v) { return std::isfinite(v); }

// Primer fallo de coherencia del modelo, vacío si no hay ninguno. Un chavetero rechazado
// queda guardado (la pantalla avisa y no deja seguir): que quepa en el eje sólo se exige
// al salir de su pantalla.
std::string FalloModelo(const DatosEje& d, bool chaveterosAceptados) {
  auto num = [](float v) { return std::to_string(v); };
  if (d.seccionesExt.empty() || d.seccionesInt.empty() || d.radiosExt.empty() ||
      d.radiosInt.empty() || d.chaveteros.empty() || d.apoyos.empty() || d.elementos.empty())
    return "lista vacía";
  for (const Seccion& s : d.seccionesExt)
    if (!Finito(s.diametro) || !Finito(s.fin)) return "sección exterior no finita";
  for (const Seccion& s : d.seccionesInt)
    if (!Finito(s.diametro) || !Finito(s.fin)) return "sección interior no finita";
  for (float r : d.radiosExt)
    if (!Finito(r)) return "radio exterior no finito";
  for (float r : d.radiosInt)
    if (!Finito(r)) return "radio interior no finito";
  for (const Chavetero& c : d.chaveteros)
    for (float v : {c.x, c.l, c.b, c.t, c.r1})
      if (!Finito(v)) return "chavetero no finito";
  for (const Apoyo& a : d.apoyos)
    if (!Finito(a.distancia)) return "apoyo no finito";
  for (const ElementoTransmision& e : d.elementos)
    for (float v : {e.distancia, e.radio, e.modulo, e.dientes, e.alfa, e.beta, e.theta, e.ft, e.fr,
                    e.fa, e.fp, e.coefPolea})
      if (!Finito(v)) return "elemento no finito";
  for (float v : {d.potencia, d.revoluciones, d.momentoTorsor})
    if (!Finito(v)) return "potencia, revoluciones o par no finitos";

  // Fines exteriores estrictamente crecientes en cuanto hay más de una sección.
  for (size_t i = 1; i < d.seccionesExt.size(); ++i)
    if (!(d.seccionesExt[i].fin > d.seccionesExt[i - 1].fin))
      return "fines exteriores no crecientes en " + std::to_string(i) + ": " +
             num(d.seccionesExt[i - 1].fin) + " " + num(d.seccionesExt[i].fin);
  // Los huecos no pasan del largo del eje.
  const float L = LongitudEje(d);
  for (const Seccion& s : d.seccionesInt)
    if (s.fin > L + 1e-3f * std::max(1.0f, L))
      return "hueco más largo que el eje: " + num(s.fin) + " > " + num(L);
  // Chaveteros enviados, apoyos y elementos dentro del eje.
  const float holgura = 1e-3f * std::max(1.0f, L);
  for (const Chavetero& c : d.chaveteros)
    if (chaveterosAceptados && c.l != 0 && (c.x < 0 || c.x + c.l > L + holgura))
      return "chavetero fuera del eje: " + num(c.x) + " + " + num(c.l);
  for (const Apoyo& a : d.apoyos)
    if (a.distancia != -1 && (a.distancia < 0 || a.distancia > L + holgura))
      return "apoyo fuera del eje: " + num(a.distancia);
  for (const ElementoTransmision& e : d.elementos)
    if (e.distancia < 0 || e.distancia > L + holgura)
      return "elemento fuera del eje: " + num(e.distancia);
  // Radios: uno sin definir o uno por tramo.
  if (d.radiosExt.size() != 1 && d.radiosExt.size() != d.seccionesExt.size())
    return "radios exteriores mal dimensionados";
  if (d.radiosInt.size() != 1 && d.radiosInt.size() != d.seccionesInt.size())
    return "radios interiores mal dimensionados";
  // Apoyos en orden de distancia, salvo los marcados -1 y el último (aún sin enviar).
  float anterior = -1e30f;
  for (size_t i = 0; i + 1 < d.apoyos.size(); ++i) {
    const float x = d.apoyos[i].distancia;
    if (x == -1) continue;
    if (x < anterior) return "apoyos desordenados en " + std::to_string(i);
    anterior = x;
  }
  return {};
}

// ---- El usuario ----

const QRegularExpression NO_NUMERO(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                   QRegularExpression::CaseInsensitiveOption);

class Usuario {
 public:
  Usuario(Entorno& e, IdPantalla id, void (*preparar)(DatosEje&), unsigned semilla)
      : e_(e), id_(id), preparar_(preparar), azar_(semilla) {}

  // Pantalla bajo prueba a la vista. Si "Siguiente" llevó a otra, se vuelve con su "Atrás"
  // confirmado, como lo haría el usuario. Si fue su propio "Atrás", se empieza de nuevo con
  // el eje de partida. Las demás ventanas se cierran.
  Pantalla* Pantalla_() {
    const bool retrocedio = e_.app.Buscar(id_) == nullptr;
    for (int i = 0; i < static_cast<int>(IdPantalla::Cantidad); ++i) {
      const auto otra = static_cast<IdPantalla>(i);
      Pantalla* p = e_.app.Buscar(otra);
      if (otra == id_ || !p || !p->isVisible()) continue;
      auto* atras = p->findChild<QAbstractButton*>("cmdAtras");
      if (!retrocedio && otra != IdPantalla::Tabla && atras && atras->isEnabled()) {
        e_.avisos.respuestas.push_front(true);
        atras->click();
      }
      if (e_.app.Buscar(otra) && e_.app.Buscar(otra)->isVisible()) e_.app.Descartar(otra);
    }
    Procesar();
    if (retrocedio && preparar_) preparar_(e_.app.datos);
    Pantalla* p = e_.app.Buscar(id_);
    if (!p || !p->isVisible()) p = e_.app.Mostrar(id_);
    if (p && !p->isActiveWindow()) {  // los campos avisan al perder el foco sólo si está activa
      p->activateWindow();
      static_cast<void>(QTest::qWaitForWindowActive(p));
    }
    return p;
  }

  // n acciones; se para en el primer fallo.
  void Jugar(int n) {
    for (int k = 0; k < n; ++k) {
      if (e_.avisos.respuestas.size() < 20)
        for (int j = 0; j < 200; ++j) e_.avisos.respuestas.push_back(Entero(0, 1) == 1);
      e_.avisos.mensajes.clear();
      Pantalla* p = Pantalla_();
      ASSERT_NE(p, nullptr);
      const std::string accion = Accion(p);
      Procesar();
      Comprobar(accion, k);
      if (::testing::Test::HasFailure()) return;
    }
  }

 private:
  int Entero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar_); }

  QString Cadena() {
    static const char* const fijas[] = {
        "",     "0",      "-0",   "1e30",  "-1e30", "1e-30", "1e38",   "3.5e38", "nan",
        "inf",  "-inf",   ".",    ",",     "-",     "--5",   "1.2.3",  "1,5",    "0,0001",
        "0.5",  "-12",    "1e",   "e5",    "abc",   "12abc", "999999999999999999999",
        "0000", "1-2",    "+5",   " 7",    "7 ",    "-.",    "1e309",  "4e-45"};
    switch (Entero(0, 5)) {
      case 0:
        return QString::fromLatin1(fijas[Entero(0, static_cast<int>(std::size(fijas)) - 1)]);
      case 1: {  // basura de los caracteres habituales
        static const char juego[] = "0123456789.,-eEabxz+ ";
        QString s;
        const int n = Entero(1, 12);
        for (int i = 0; i < n; ++i) s += QChar(juego[Entero(0, static_cast<int>(sizeof juego) - 2)]);
        return s;
      }
      case 2: {  // muy larga
        QString s;
        const int n = Entero(25, 300);
        for (int i = 0; i < n; ++i) s += QChar('0' + Entero(0, 9));
        if (Entero(0, 1)) s.insert(Entero(0, static_cast<int>(s.size())), '.');
        return s;
      }
      default: {  // valor verosímil, para llegar lejos en la lógica
        const double v = std::uniform_real_distribution<double>(-20, 500)(azar_);
        const int decimales = Entero(0, 3);
        return QString::number(Entero(0, 3) == 0 ? -v : std::abs(v), 'f', decimales);
      }
    }
  }

  template <class T>
  std::vector<T*> Activos(Pantalla* p) {
    std::vector<T*> r;
    for (T* w : p->findChildren<T*>())
      if (w->isEnabled() && w->isVisibleTo(p)) r.push_back(w);
    return r;
  }

  // Valor corriente, para que muchos envíos salgan bien y la sesión llegue lejos.
  QString Verosimil() {
    static const char* const valores[] = {"1", "2", "3", "5", "8", "10", "12", "20", "25",
                                          "30", "45", "50", "80", "100", "150", "200", "300"};
    if (Entero(0, 6) == 0) return Cadena();
    return QString::fromLatin1(valores[Entero(0, static_cast<int>(std::size(valores)) - 1)]);
  }

  void Teclear(QLineEdit* c, const QString& texto) {
    c->setFocus(Qt::TabFocusReason);
    c->selectAll();
    if (!c->text().isEmpty()) QTest::keyClick(c, Qt::Key_Backspace);
    QTest::keyClicks(c, texto);
    if (texto.contains("nan", Qt::CaseInsensitive) || texto.contains("inf", Qt::CaseInsensitive))
      tecleados_.insert(c);
    else
      tecleados_.erase(c);
  }

  // Rellena todos los campos activos, elige opciones y pulsa un "Enviar".
  std::string Rellenar(Pantalla* p) {
    auto opciones = Activos<QRadioButton>(p);
    for (int i = Entero(0, 3); i > 0 && !opciones.empty(); --i)
      opciones[static_cast<size_t>(Entero(0, static_cast<int>(opciones.size()) - 1))]->click();
    // A veces sólo el primer campo: al salir de él, algunas pantallas proponen los demás.
    const int resto = Entero(0, 1) ? 9 : 1;
    bool primero = true;
    for (QLineEdit* c : Activos<QLineEdit>(p)) {
      if (c->isReadOnly()) continue;
      if (Entero(0, 9) < (primero ? 9 : resto)) {
        Teclear(c, Verosimil());
        QTest::keyClick(c, Qt::Key_Tab);
      }
      primero = false;
    }
    std::vector<QAbstractButton*> enviar;
    for (QAbstractButton* b : Activos<QAbstractButton>(p))
      if (b->objectName().startsWith("cmdEnviar")) enviar.push_back(b);
    if (enviar.empty()) return "rellenar";
    QAbstractButton* b = enviar[static_cast<size_t>(Entero(0, static_cast<int>(enviar.size()) - 1))];
    b->click();
    return "rellenar y pulsar " + b->objectName().toStdString();
  }

  std::string Accion(Pantalla* p) {
    const int tipo = Entero(0, 11);
    if (tipo >= 10) return Rellenar(p);
    if (tipo <= 4) {  // escribir en un campo
      auto campos = Activos<QLineEdit>(p);
      if (campos.empty()) return "nada";
      QLineEdit* c = campos[static_cast<size_t>(Entero(0, static_cast<int>(campos.size()) - 1))];
      const QString texto = Cadena();
      Teclear(c, texto);
      if (Entero(0, 3) == 0) QTest::keyClick(c, Qt::Key_Tab);  // salir del campo
      return "escribir '" + texto.left(40).toStdString() + "' en " + c->objectName().toStdString();
    }
    if (tipo <= 6) {  // elegir en una lista
      auto listas = Activos<QComboBox>(p);
      if (listas.empty()) return "nada";
      QComboBox* l = listas[static_cast<size_t>(Entero(0, static_cast<int>(listas.size()) - 1))];
      if (l->count() == 0) return "lista vacía " + l->objectName().toStdString();
      const int i = Entero(0, l->count() - 1);
      l->setCurrentIndex(i);
      emit l->activated(i);
      return "elegir " + std::to_string(i) + " en " + l->objectName().toStdString();
    }
    // pulsar un botón u opción; "Atrás" pocas veces, que descarta la pantalla
    const bool atras = Entero(0, 15) == 0;
    std::vector<QAbstractButton*> botones;
    for (QAbstractButton* b : Activos<QAbstractButton>(p))
      if ((b->objectName() == "cmdAtras") == atras && b->objectName() != "cmdSalir")
        botones.push_back(b);  // "Salir" terminaría el programa
    if (botones.empty()) return "nada";
    QAbstractButton* b = botones[static_cast<size_t>(Entero(0, static_cast<int>(botones.size()) - 1))];
    const std::string nombre = b->objectName().toStdString();
    b->click();
    return "pulsar " + nombre;
  }

  void Comprobar(const std::string& accion, int k) {
    const std::string donde = NombrePantalla(id_).toStdString() + " acción " + std::to_string(k) +
                              " (" + accion + ")";
    Pantalla* apoyos = e_.app.Buscar(IdPantalla::Apoyos);
    const bool aceptados = id_ != IdPantalla::Chaveteros || (apoyos && apoyos->isVisible());
    const std::string fallo = FalloModelo(e_.app.datos, aceptados);
    ASSERT_TRUE(fallo.empty()) << donde << ": " << fallo;
    Pantalla* p = e_.app.Buscar(id_);
    if (!p) return;
    for (QLineEdit* c : p->findChildren<QLineEdit*>()) {
      if (tecleados_.count(c) && c->hasFocus()) continue;  // lo que el usuario acaba de teclear
      if (tecleados_.count(c) && !c->text().contains(NO_NUMERO)) tecleados_.erase(c);
      if (tecleados_.count(c)) continue;
      ASSERT_FALSE(c->text().contains(NO_NUMERO))
          << donde << ": " << c->objectName().toStdString() << " = " << c->text().toStdString();
    }
    for (QLabel* l : p->findChildren<QLabel*>())
      ASSERT_FALSE(l->text().contains(NO_NUMERO)) << donde << ": " << l->text().toStdString();
    for (QComboBox* l : p->findChildren<QComboBox*>())
      for (int i = 0; i < l->count(); ++i)
        ASSERT_FALSE(l->itemText(i).contains(NO_NUMERO)) << donde << ": " << l->itemText(i).toStdString();
    for (const AvisosGuion::Mensaje& m : e_.avisos.mensajes)
      ASSERT_FALSE(m.texto.contains(NO_NUMERO)) << donde << ": " << m.texto.toStdString();
  }

  Entorno& e_;
  IdPantalla id_;
  void (*preparar_)(DatosEje&);
  std::mt19937 azar_;
  std::set<QLineEdit*> tecleados_;  // campos con "nan"/"inf" tecleados por el usuario
};

// ---- Ejes de partida ----

void EjeSencillo(DatosEje& d) {
  d.seccionesExt = {{30, 100}, {40, 250}, {30, 400}};
  d.seccionesInt = {{10, 150}};
  d.radiosExt = {0, 0, 0};
  d.radiosInt = {0};
}

void EjeConApoyos(DatosEje& d) {
  d.seccionesExt = {{40, 400}};
  d.seccionesInt = {{0, 400}};
  d.radiosExt = {0};
  d.radiosInt = {0};
  d.apoyos = {{50, 1}, {350, 0}};
}


// Resultados de fatiga de partida de las pantallas S-N y E-N: un acero corriente, y uno sin
// límite de fatiga cuya vida E-N no cabe en un float.
void FatigaAcero(ResultadoFatiga& r) { r = ResultadoAcero(450, 40, 250000); }
void FatigaDegenerada(ResultadoFatiga& r) {
  r = ResultadoAcero(300, 0, 1000);
  r.limiteFatigaProbeta = 0;
  r.ciclosEN = 0;
  r.vidaInfinitaEN = true;
}

struct Caso {
  const char* nombre;
  IdPantalla pantalla;
  void (*preparar)(DatosEje&);
  int acciones;
  void (*fatiga)(ResultadoFatiga&) = nullptr;
};

// Los casos se leen por su nombre en los mensajes de la prueba.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class UsuarioErratico : public ::testing::TestWithParam<Caso> {
 protected:
  CarpetaTemporal carpeta;  // la base de datos de los chaveteros va en ella
  Entorno e;
};

TEST_P(UsuarioErratico, NadaSeRompeNiMuestraNoNumeros) {
  const Caso& c = GetParam();
  if (c.preparar) c.preparar(e.app.datos);
  if (c.fatiga) c.fatiga(e.app.resultadoFatiga);
  for (unsigned semilla : {1u, 2u, 3u}) {
    Usuario u(e, c.pantalla, c.preparar, semilla);
    u.Jugar(c.acciones / 3);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pantallas, UsuarioErratico,
    ::testing::Values(Caso{"Medidas", IdPantalla::Medidas, nullptr, 1500},
                      Caso{"Redondeos", IdPantalla::Redondeos, EjeSencillo, 900},
                      Caso{"Chaveteros", IdPantalla::Chaveteros, EjeSencillo, 1200},
                      Caso{"Apoyos", IdPantalla::Apoyos, EjeSencillo, 1200},
                      Caso{"Cargas", IdPantalla::Cargas, EjeConApoyos, 1500},
                      Caso{"Resultados", IdPantalla::Resultados, PrepararEjeCalculado, 600},
                      Caso{"Fatiga", IdPantalla::Fatiga, PrepararEjeCalculado, 900},
                      Caso{"ResultadosSN", IdPantalla::ResultadosSN, nullptr, 600, FatigaAcero},
                      Caso{"ResultadosEN", IdPantalla::ResultadosEN, nullptr, 600, FatigaAcero},
                      Caso{"ResultadosSNDegenerado", IdPantalla::ResultadosSN, nullptr, 300,
                           FatigaDegenerada},
                      Caso{"ResultadosENDegenerado", IdPantalla::ResultadosEN, nullptr, 300,
                           FatigaDegenerada}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace ejes::prueba
