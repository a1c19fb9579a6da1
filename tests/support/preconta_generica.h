// A reader of the raw "Genérica" pre-bill job (48 columns, Epson control
// bytes) written from its published layout, line by line: every line ends
// with LF CR (0x0A 0x0D); blank lines of one space open and close the job;
// an empty line; SI (0x0F) and the company in at most 25 characters; two
// address lines centred in 48; dashes, the title, dashes; SO (0x0E) with the
// table and DC4 (0x14) with the waiter, or the table-change header; DC4 and
// the date; operator; number; the client lines; the column header between
// dashes; one DC4 line per item (quantity 4, description 20, price 8,
// total 12) or per pizza flavour (quantity and description); the totals
// block; SO and the total; DC4 alone; people; permanence; pizza note; the
// three message lines; dashes and the program line; the signature block;
// the closing lines. It shares no code with the writer: any byte out of
// place is an error naming the line.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "support/linhas_raw.h"

struct ItemPreContaLido {
  QString Qtde, Descricao, Preco, Total;  // as printed, trimmed
  bool Sabor = false;
};

struct PreContaGenericaLida {
  QString Erro;  // empty when the job reads whole
  int BrancosInicio = 0, BrancosFim = 0;
  QString Empresa, Endereco1, Endereco2, Mesa, Garcom, Origem, Destino, Data, Hora, Operador, Numero, Cliente, Codigo;
  QList<ItemPreContaLido> Itens;
  QString SubTotal, Servico, Desconto, Total, Pessoas, ValorPorPessoa, Permanencia;
  bool ServicoOpcional = false, NotaPizza = false, Assinatura = false;
  QStringList Mensagens;
};

inline PreContaGenericaLida LerPreContaGenerica(const QByteArray& job) {
  PreContaGenericaLida r;
  const char si = 0x0F, so = 0x0E, dc4 = 0x14;
  QList<QByteArray> linhas = LinhasDoJobRaw(job, r.Erro);
  if (!r.Erro.isEmpty()) return r;
  int n = 0;
  const auto falha = [&](const QString& o_que) {
    if (r.Erro.isEmpty())
      r.Erro = QString("linha %1: %2 [%3]")
                   .arg(n + 1)
                   .arg(o_que, QString::fromLatin1(n < linhas.size() ? linhas[n] : QByteArray()));
    return false;
  };
  const auto tem = [&] { return n < linhas.size(); };
  const auto atual = [&] { return tem() ? linhas[n] : QByteArray(); };
  const auto igual = [&](const QByteArray& esperado, const QString& nome) {
    if (atual() != esperado) return falha(nome);
    ++n;
    return true;
  };
  const QByteArray dash(48, '-');
  // A line "<prefix><text>" whose text is returned.
  const auto com = [&](const QByteArray& prefixo, QString& destino, const QString& nome) {
    if (!atual().startsWith(prefixo)) return falha(nome);
    destino = QString::fromLatin1(atual().mid(prefixo.size()));
    ++n;
    return true;
  };
  const auto numero = [](const QByteArray& campo) {
    for (const char c : campo.trimmed())
      if (!((c >= '0' && c <= '9') || c == ',' || c == '.' || c == '-')) return false;
    return !campo.trimmed().isEmpty();
  };
  const auto centrado = [&](QString& destino, const QString& nome) {
    const QByteArray l = atual();
    const QByteArray texto = l.trimmed();
    if (l.size() > 48 || l.endsWith(' ') || l.size() - texto.size() != (48 - texto.size()) / 2)
      return falha(nome + " não centrado em 48");
    destino = QString::fromLatin1(texto);
    ++n;
    return true;
  };

  while (tem() && atual() == " ") {
    ++r.BrancosInicio;
    ++n;
  }
  if (!igual("", "linha vazia")) return r;
  if (!atual().startsWith(si) || atual().size() > 26) {
    falha("SI e empresa em 25");
    return r;
  }
  r.Empresa = QString::fromLatin1(atual().mid(1));
  ++n;
  if (!centrado(r.Endereco1, "endereço 1") || !centrado(r.Endereco2, "endereço 2")) return r;
  if (!igual(dash, "traços") || !igual("             Conferencia de Mesa                ", "título") ||
      !igual(dash, "traços"))
    return r;
  if (atual().startsWith(QByteArray(1, so) + " Mudanca de Mesa")) {
    if (!igual(QByteArray(1, so) + " Mudanca de Mesa", "mudança")) return r;
    QString origem;
    if (!com(QByteArray(1, so) + " Mesa Origem:", origem, "origem")) return r;
    const qsizetype d = origem.indexOf(" Destino:");
    if (d < 0) {
      --n;
      falha("destino");
      return r;
    }
    r.Origem = origem.left(d);
    r.Destino = origem.mid(d + 9);
    if (!igual(dash, "traços")) return r;
  } else {
    QString mesa;
    if (!com(QByteArray(1, so) + "Mesa:", mesa, "mesa")) return r;
    const qsizetype g = mesa.indexOf(QString(QChar(dc4)) + "        Garcom:");
    if (g < 0 || mesa.size() - g - 16 > 18) {
      --n;
      falha("DC4 e garçom em 18");
      return r;
    }
    r.Mesa = mesa.left(g);
    r.Garcom = mesa.mid(g + 16);
  }
  QString data;
  if (!com(QByteArray(1, dc4) + "Data    :", data, "data")) return r;
  if (data.size() != 24 || data.mid(10, 9) != "  Hora : ") {
    --n;
    falha("data e hora");
    return r;
  }
  r.Data = data.left(10);
  r.Hora = data.right(5);
  if (!com("Operador:", r.Operador, "operador") || !com("Numero  :", r.Numero, "número")) return r;
  if (r.Operador.size() > 43) {
    --n;
    falha("operador em 43");
    return r;
  }
  if (atual().startsWith("Cliente :")) {
    com("Cliente :", r.Cliente, "cliente");
    if (atual().startsWith("C\xF3"
                           "digo :"))
      com("C\xF3"
          "digo :",
          r.Codigo, "código");
  }
  if (!igual(dash, "traços") || !igual("QTDE DESCRICAO              P.UNIT      R$ TOTAL", "cabeçalho") ||
      !igual(dash, "traços"))
    return r;
  // Items: DC4 + quantity(4) + " " + description(20) [+ " " + price(8) + "  " + total(12)].
  while (tem() && atual().startsWith(dc4) && atual() != QByteArray(1, dc4) + dash && atual().size() > 1) {
    const QByteArray l = atual().mid(1);
    ItemPreContaLido i;
    if (l.size() == 25 && l[4] == ' ') {
      i.Sabor = true;
    } else if (l.size() != 48 || l[4] != ' ' || l[25] != ' ' || l.mid(34, 2) != "  " || !numero(l.mid(26, 8)) ||
               !numero(l.mid(36, 12))) {
      falha("linha de item");
      return r;
    }
    i.Qtde = QString::fromLatin1(l.left(4)).trimmed();
    i.Descricao = QString::fromLatin1(l.mid(5, 20)).trimmed();
    if (!i.Sabor) {
      i.Preco = QString::fromLatin1(l.mid(26, 8)).trimmed();
      i.Total = QString::fromLatin1(l.mid(36, 12)).trimmed();
    }
    r.Itens << i;
    ++n;
  }
  // The totals block.
  const auto valor9 = [&](const QByteArray& rotulo, QString& destino, const QString& nome) {
    const QByteArray l = atual();
    if (!l.startsWith(rotulo) || l.size() != rotulo.size() + 9 || !numero(l.mid(rotulo.size()))) return falha(nome);
    destino = QString::fromLatin1(l.mid(rotulo.size())).trimmed();
    ++n;
    return true;
  };
  if (atual() == QByteArray(1, dc4) + dash) {
    ++n;
    if (!valor9(QByteArray(1, dc4) + " Sub Total                          :  ", r.SubTotal, "sub-total")) return r;
    if (atual().startsWith(QByteArray(1, dc4) + " Servicos 10 % Opcional")) {
      r.ServicoOpcional = true;
      if (!valor9(QByteArray(1, dc4) + " Servicos 10 % Opcional             :  ", r.Servico, "serviço")) return r;
    } else if (atual().startsWith(QByteArray(1, dc4) + " Servicos")) {
      if (!valor9(QByteArray(1, dc4) + " Servicos 10 %                      :  ", r.Servico, "serviço")) return r;
    }
    if (!igual(QByteArray(1, dc4), "DC4 do bloco")) return r;
    if (atual().startsWith(QByteArray(1, dc4) + " Desconto") &&
        !valor9(QByteArray(1, dc4) + " Desconto                           :  ", r.Desconto, "desconto"))
      return r;
  }
  if (!valor9(QByteArray(1, so) + "Total         :", r.Total, "total")) return r;
  if (!igual(QByteArray(1, dc4), "DC4 depois do total")) return r;
  if (atual().startsWith(QByteArray(1, dc4) + "Qtde Pessoas:")) {
    QString p;
    com(QByteArray(1, dc4) + "Qtde Pessoas:", p, "pessoas");
    const qsizetype v = p.indexOf("  Valor por Pessoa: ");
    if (v < 0 || v > 2) {
      --n;
      falha("pessoas em 2 e valor por pessoa");
      return r;
    }
    r.Pessoas = p.left(v);
    r.ValorPorPessoa = p.mid(v + 20);
  }
  if (atual().startsWith(QByteArray(1, dc4) + "Permanencia: ")) {
    com(QByteArray(1, dc4) + "Permanencia: ", r.Permanencia, "permanência");
    if (!igual(QByteArray(1, dc4) + dash, "traços da permanência")) return r;
  }
  if (atual() == dash && n + 1 < linhas.size() && linhas[n + 1].startsWith("  Pizza")) {
    ++n;
    if (!igual("  Pizza varios sabores Prevalece Valor da Maior ", "nota da pizza") || !igual(dash, "traços")) return r;
    r.NotaPizza = true;
  }
  for (int i = 0; i < 3; ++i) {
    if (!tem()) {
      falha("mensagens");
      return r;
    }
    r.Mensagens << QString::fromLatin1(atual());
    ++n;
  }
  if (!igual(dash, "traços")) return r;
  if (atual().size() != 48 || !atual().startsWith("-> ") || !atual().endsWith(" <-")) {
    falha("linha do programa");
    return r;
  }
  ++n;
  if (atual() == dash && n + 1 < linhas.size() && linhas[n + 1].isEmpty()) {
    n += 2;
    if (!igual("Assinatura:_____________________________________", "assinatura")) return r;
    QString cliente;
    if (!com("Cliente :", cliente, "cliente da assinatura")) return r;
    if (atual().startsWith("C\xF3"
                           "digo :"))
      ++n;
    r.Assinatura = true;
  }
  if (!igual(dash, "traços") || !igual("       AGUARDE A EMISSAO DO CUPOM FISCAL        ", "aguarde") ||
      !igual(dash, "traços"))
    return r;
  while (tem() && atual() == " ") {
    ++r.BrancosFim;
    ++n;
  }
  if (tem()) falha("sobra depois do fim");
  return r;
}
