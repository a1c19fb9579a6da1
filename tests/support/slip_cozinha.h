// A reader of the kitchen's raw generic order slips (the hall's 42-column
// and a terminal's 48-column one), written from their published layout:
// every line ends with LF CR; blank lines of one space open the slip; the
// hall's optional reprint banner (DC4 and dashes, SO and "REIMPRESSAO");
// DC4 and the dashes; the heading (SO lines: "Pedido:"/"MotoBoy:" for a
// delivery, "Senha:"/"Atendente:" without a table, else an optional
// "Setor:", "Mesa:... Garcom:..." and "Pedido:"; the hall's waiter lines
// closed by DC2 DC4); SO "Data :" and SO "Hora :"; "Operador:" (DC4 before
// it on a terminal's); plain dashes; per item SO, a blank, the quantity,
// " - " and the description, an optional SO continuation and the note line
// (SO and the note, or one blank); DC4 and the dashes; blank lines; the
// hall's optional cut GS V 1. Several slips may follow one another in one
// file, so the reader is told the configured blank lines: top + 1 above,
// bottom + 1 below (the hall's bottom count taken at most as 20). It
// shares no code with the writer: any byte out of place is an
// error naming the line.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>

#include "support/linhas_raw.h"

struct ItemSlipLido {
  QString Qtde, Descricao, Nota;
};

struct SlipCozinhaLido {
  int BrancosTopo = 0, BrancosRodape = 0;
  bool Reimpressao = false, Corte = false;
  QString Mesa, Garcom, Pedido, Setor, Data, Hora, Operador;
  QList<ItemSlipLido> Itens;
};

struct SlipsCozinhaLidos {
  QString Erro;
  QList<SlipCozinhaLido> Slips;
};

inline SlipsCozinhaLidos LerSlipsCozinha(const QByteArray& job, bool terminal, int topo, int rodape) {
  SlipsCozinhaLidos r;
  const char so = 0x0E, dc4 = 0x14, dc2 = 0x12;
  const int largura = terminal ? 48 : 42;
  const QByteArray regra = QByteArray(1, dc4) + QByteArray(largura, '-');
  const QByteArray corte("\x1d\x56\x01");
  if (job.isEmpty()) {
    r.Erro = "trabalho vazio";
    return r;
  }
  QList<QByteArray> linhas = LinhasDoJobRaw(job, r.Erro);
  if (!r.Erro.isEmpty()) return r;
  int n = 0;
  const auto tem = [&] { return n < linhas.size(); };
  const auto atual = [&] { return tem() ? linhas[n] : QByteArray(); };
  const auto falha = [&](const QString& oque) {
    r.Erro = QString("linha %1: %2 [%3]").arg(n + 1).arg(oque, QString::fromLatin1(atual()));
    return r;
  };
  const QByteArray soB(1, so);
  const QByteArray fimGarcom = terminal ? QByteArray() : QByteArray() + dc2 + dc4;
  while (tem()) {
    SlipCozinhaLido s;
    const int brancosTopo = std::max(topo, 0) + 1;
    while (tem() && atual() == " " && s.BrancosTopo < brancosTopo) {
      ++s.BrancosTopo;
      ++n;
    }
    if (s.BrancosTopo != brancosTopo) return falha("linhas em branco no topo");
    if (atual() == regra && n + 1 < linhas.size() && linhas[n + 1] == soB + "       REIMPRESSAO") {
      if (terminal) return falha("reimpressão num pedido de terminal");
      s.Reimpressao = true;
      n += 2;
    }
    if (atual() != regra) return falha("DC4 e traços");
    ++n;
    if (atual().startsWith(soB + "Setor:")) {
      s.Setor = QString::fromLatin1(atual().mid(7));
      ++n;
    }
    if (atual().startsWith(soB + "Mesa:")) {
      QByteArray l = atual().mid(1);
      if (!l.endsWith(fimGarcom)) return falha("fim da linha do garçom");
      l.chop(fimGarcom.size());
      const int g = l.indexOf(" Garcom:");
      if (g < 0) return falha("garçom");
      s.Mesa = QString::fromLatin1(l.mid(5, g - 5));
      s.Garcom = QString::fromLatin1(l.mid(g + 8));
      if (s.Garcom.size() > (terminal ? 8 : 9)) return falha("garçom longo");
      ++n;
    } else {
      return falha("mesa");
    }
    if (!atual().startsWith(soB + "Pedido:")) return falha("pedido");
    s.Pedido = QString::fromLatin1(atual().mid(8));
    ++n;
    if (!atual().startsWith(soB + "Data :")) return falha("data");
    s.Data = QString::fromLatin1(atual().mid(7));
    ++n;
    if (!atual().startsWith(soB + "Hora :")) return falha("hora");
    s.Hora = QString::fromLatin1(atual().mid(7));
    ++n;
    const QByteArray operador = terminal ? QByteArray(1, dc4) + "Operador:" : QByteArray("Operador:");
    if (!atual().startsWith(operador)) return falha("operador");
    s.Operador = QString::fromLatin1(atual().mid(operador.size()));
    if (s.Operador.size() > 43) return falha("operador longo");
    ++n;
    if (atual() != QByteArray(largura, '-')) return falha("traços");
    ++n;
    // Items up to the closing rule.
    while (tem() && atual() != regra) {
      const QByteArray l = atual();
      const int traco = l.indexOf(" - ");
      if (!l.startsWith(soB + " ") || traco < 2 || traco > 6) return falha("linha de item");
      ItemSlipLido item;
      item.Qtde = QString::fromLatin1(l.mid(2, traco - 2));
      if (!terminal && item.Qtde.size() != 4 && !item.Qtde.contains('/')) return falha("quantidade em 4");
      item.Descricao = QString::fromLatin1(l.mid(traco + 3));
      if (item.Descricao.size() > 19) return falha("descrição além de 19");
      ++n;
      QList<QByteArray> depois;
      while (tem() && atual() != regra && !(atual().startsWith(soB + " ") && atual().indexOf(" - ") > 1 &&
                                            atual().indexOf(" - ") < 7 && !depois.isEmpty())) {
        depois << atual();
        ++n;
        if (depois.size() == 2) break;
      }
      if (depois.isEmpty()) return falha("sem linha de observação");
      if (depois.size() == 2) {
        if (!depois[0].startsWith(soB)) return falha("continuação");
        item.Descricao += QString::fromLatin1(depois[0].mid(1));
      }
      const QByteArray nota = depois.last();
      if (nota == " ")
        item.Nota.clear();
      else if (nota.startsWith(soB))
        item.Nota = QString::fromLatin1(nota.mid(1));
      else
        return falha("observação");
      s.Itens << item;
    }
    if (!tem()) return falha("sem traços de fechamento");
    ++n;
    const int brancosRodape = std::max(terminal ? rodape : std::min(rodape, 20), 0) + 1;
    while (tem() && atual() == " " && s.BrancosRodape < brancosRodape) {
      ++s.BrancosRodape;
      ++n;
    }
    if (s.BrancosRodape != brancosRodape) return falha("linhas em branco no rodapé");
    if (tem() && atual() == corte) {
      if (terminal) return falha("corte num pedido de terminal");
      s.Corte = true;
      ++n;
    }
    r.Slips << s;
  }
  return r;
}
