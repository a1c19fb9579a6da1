/*
 * Decides from plain values what the service-order screen offers: print lists, enabled buttons,
 * counters to draw, right names and message texts. The document's kind drives most of it, and the
 * user's rights are asked through a callback, so the screen itself is never touched.
 * ListasDeImpressao falls back on ImpressoesOficina, and MensagemPlacaAberta names the plate
 * through PlacaNomeada; the other functions stand alone.
 */
#include "verticals/regras/tela_oficina.h"

#include "shared/rotinas_numero.h"

namespace RegrasTelaOs {

// Built once, on the first call. The texts also work as keys: "Bobina" in a text sends it to the
// roll list, and TipoNotaDoTexto in totais_os.cpp compares the three "Nota Fiscal" texts exactly,
// so rewording one here means changing it there.
const QStringList& ImpressoesOficina() {
  static const QStringList l = [] {
    QStringList r;
    for (const char* t :
         {"Carta Rápido", "Certificado de Garantia", "Certificado de Garantia CCE", "Nota de Serviço Varnel",
          "Nota Fiscal de Produtos e Serviços", "Nota Fiscal de Serviços", "Nota Fiscal de Serviços e Produtos",
          "Nota serviço concluído sem valores", "Nota serviço concluído só com valor total",
          "Nota Simples com Matéria Prima", "Ordem de Serviço ( Bobina )", "Ordem de Serviço ( Bobina ítem 2 linhas )",
          "Ordem de Serviço / Orçamento via Email", "Ordem de Serviço Dovova", "Ordem de Serviço Externa ( Bobina )",
          "Ordem de Serviço Frente e Verso", "Recebimento de Equipamento ( Bobina )",
          "Recibo de Chamado Técnico ( Bobina )", "Recibo de Entrega", "Serviço Aberto",
          "Serviço Aberto com via pro Cliente", "Serviço Aberto com via pro Cliente com Linhas em Baixo",
          "Serviço Aberto com via pro Cliente com Produtos", "Serviço Aberto com via pro Cliente sem Linhas",
          "Serviço Aberto sem Linhas", "Serviço Concluído"})
      r << QString::fromUtf8(t);
    return r;
  }();
  return l;
}

ListasImpressao ListasDeImpressao(const QString& configurado, bool paf, const QStringList& extras) {
  ListasImpressao l;
  if (paf) {
    l.Principal << QStringLiteral("Modelo único PAF");
    l.Bobina << QStringLiteral("Ordem de Serviço Externa ( Bobina )")
             << QStringLiteral("Recebimento de Equipamento ( Bobina )")
             << QStringLiteral("Recibo de Chamado Técnico ( Bobina )");
  } else {
    QString fonte = configurado;
    // The pair is replaced before the lone carriage return, so that a Windows line end becomes one
    // break and not two.
    fonte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Text of nothing but blanks counts as not configured and brings the default list.
    const QStringList linhas = fonte.trimmed().isEmpty() ? ImpressoesOficina() : fonte.split(QLatin1Char('\n'));
    for (const QString& linha : linhas) {
      const QString t = linha.trimmed();
      // The test is case-sensitive: "Recibo ( Bobina )" goes to the roll list, "Recibo ( bobina )"
      // to the main one.
      if (linha.contains(QStringLiteral("Bobina")))
        l.Bobina << t;
      else if (!t.isEmpty())
        l.Principal << t;
    }
  }
  // The extras are neither sorted by "Bobina" nor checked for repeats, so one that is already
  // listed appears twice.
  l.Principal << extras;
  return l;
}

bool CaractereEspecialPlaca(QChar c) { return QStringLiteral(".,<>:/-=_#$%&*()[]{} ").contains(c); }

// Case and outer blanks do not matter: " moto" shows the field.
bool KmVisivel(const QString& tipoOficina) {
  const QString t = tipoOficina.trimmed().toUpper();
  return t == QLatin1String("VEICULO") || t == QLatin1String("MOTO");
}

// Buttons start disabled and are switched on by the rights. The callback must hold a function,
// since calling an empty std::function throws.
EstadoTela EstadoDoDocumento(const QString& tipo, const std::function<bool(const QString&)>& direito) {
  EstadoTela e;
  if (tipo != QLatin1String("3")) {
    e.Conclusao = direito(QStringLiteral("oficinaordemservicoconcluir"));
    // Adding items to a service order needs no right, while a quote asks for one.
    e.Incluir = true;
    e.Pagar = direito(QStringLiteral("oficinaordemservicolancarpagamento"));
    e.Converter = false;
    e.Imprimir = direito(QStringLiteral("oficinaordemservicoimprimir"));
    e.Historico = direito(QStringLiteral("osretroativo"));
    e.HistoricoMuda = true;
  } else {
    // Historico and HistoricoMuda stay false for a quote, so the screen must look at HistoricoMuda
    // before applying Historico; a false Historico alone does not mean that the button is to be
    // disabled.
    e.Conclusao = direito(QStringLiteral("orcamentoconcluir"));
    e.Pagar = direito(QStringLiteral("oficinaorcamentolancarpagamento"));
    e.Incluir = direito(QStringLiteral("oficinaorcamentoincluiritens"));
    e.Converter = direito(QStringLiteral("oficinaorcamentoconverter"));
    e.Imprimir = direito(QStringLiteral("oficinaorcamentoimprimir"));
  }
  return e;
}

// The order of the entries is the order of drawing. Only the exact "3" is a quote; an empty kind
// gets a service order's numbers.
std::vector<NumeroDocumento> NumerosDoDocumento(const QString& tipo, bool paf) {
  if (tipo != QLatin1String("3"))
    return {{QStringLiteral("numeropaf"), QStringLiteral("DAV"), QString()},
            {QStringLiteral("numero"), QStringLiteral("OS"), QStringLiteral("os")}};
  if (paf)
    return {{QStringLiteral("numeropaf"), QStringLiteral("DAV"), QStringLiteral("os")},
            {QStringLiteral("numero"), QStringLiteral("OR"), QStringLiteral("os")}};
  return {{QStringLiteral("numero"), QStringLiteral("OR"), QStringLiteral("os")}};
}

QString PlacaNomeada(const QString& legenda, const QString& placa) {
  return QLatin1Char('[') + legenda + QLatin1Char('=') + placa + QLatin1Char(']');
}

QString MensagemPlacaAberta(const QString& usuario, const QString& legenda, const QString& placa,
                            const QString& numero) {
  return usuario + QStringLiteral(", ") + PlacaNomeada(legenda, placa) + QStringLiteral(" já tem OS/Orçamento aberto =(") +
         numero +
         QStringLiteral(") é necessário concluir a OS preenchendo o campo de Conclusão, só assim pode-se lançar "
                        "outra OS. !!!");
}

// The kind tested here is "0", while EstadoDoDocumento tests "3". A kind that is neither gets a
// service order's buttons but needs the quote's right to be deleted.
QString DireitoExcluir(const QString& tipo) {
  return tipo == QLatin1String("0") ? QStringLiteral("oficinaordemservicoexcluir") : QStringLiteral("oficinaorcamentoexcluir");
}

QString DireitoLiberarExclusao(const QString& tipo) {
  return tipo == QLatin1String("0") ? QStringLiteral("oficinaordemservicoexcluir") : QStringLiteral("oficinaOrcamentoExcluir");
}

// The inner trimmed() drops any padding around the number, so a single blank follows the equals
// sign.
QString LegendaDoPreco(int tecla, bool visivel, const QString& nome, double preco) {
  if (!visivel) return {};
  return QString::number(tecla) + QStringLiteral(" - ") + nome + QStringLiteral(" = ") +
         RotinasNumero::TextoAgrupado(preco, 2, 15).trimmed();
}

}  // namespace RegrasTelaOs
