# The suite's programs, in the order of the textbook: folder name, window title,
# icon and one line on what it shows; the window title in English; then, for the
# launcher's card, the pages of
# the textbook the program goes with (as its own page label gives them), the
# picture in docs/ that shows it, and a line in Japanese. The build, the desktop
# entries, scripts/run, the launcher's cards and the README's table of programs
# all follow this list.
set(SUITE_PREFIX "qm-")
set(SUITE_ALL_PROGRAMS)
macro(suite_entry name title icon summary)
  cmake_parse_arguments(entry "" "EN;PAGES;PICTURE;LINE" "" ${ARGN})
  list(APPEND SUITE_ALL_PROGRAMS ${name})
  set(SUITE_TITLE_${name} "${title}")
  set(SUITE_TITLE_EN_${name} "${entry_EN}")
  set(SUITE_ICON_${name} "${icon}")
  set(SUITE_SUMMARY_${name} "${summary}")
  set(SUITE_PAGES_${name} "${entry_PAGES}")
  set(SUITE_PICTURE_${name} "${entry_PICTURE}")
  set(SUITE_LINE_${name} "${entry_LINE}")
endmacro()

suite_entry(beatpair   "二つの進行波の重ね合わせ"       quantum-suite "two travelling waves and their sum, with and without dispersion"
  EN "Two travelling waves and their sum"
  PAGES "p. 66 ～ 67"  PICTURE beatpair.png  LINE "二つの進行波とその和、分散のあるときとないとき")
suite_entry(bunchsum   "平面波から波束をつくる"         quantum-suite "a wave packet built by adding plane waves one at a time"
  EN "A wave packet from plane waves"
  PAGES "p. 41 ～ 42"  PICTURE bunchsum.png  LINE "平面波を一つずつ足して波束をつくる")
suite_entry(twoslit    "スリットを通る光子"             quantum-suite "single photons through one, two or three slits"
  EN "Photons through slits"
  PAGES "p. 13 ～ 15"  PICTURE twoslit-double.png  LINE "一つずつの光子がスリットを通って縞をつくる")
suite_entry(ledge      "階段ポテンシャル"               quantum-suite "a plane wave and a wave packet meeting a potential step"
  EN "Potential step"
  PAGES "p. 75 ～ 89"  PICTURE ledge-packet.png  LINE "平面波と波束が階段ポテンシャルに当たる")
suite_entry(hillpass   "ポテンシャルの山"               quantum-suite "scattering by a rectangular hill, and its transmission graphs"
  EN "Potential hill"
  PAGES "p. 83 ～ 87"  PICTURE hillpass-planewave.png  LINE "四角い山による散乱と透過率のグラフ")
suite_entry(spike      "デルタ関数ポテンシャル"         quantum-suite "scattering by a delta-function potential"
  EN "Delta-function potential"
  PAGES "p. 88 ～ 92"  PICTURE spike-packet.png  LINE "デルタ関数ポテンシャルによる散乱")
suite_entry(hillfilm   "ポテンシャルの山と波束の動画"   quantum-suite "a film of a wave packet hitting a hill"
  EN "A wave packet hitting a hill: the film"
  PAGES "p. 57 ～ 59, 87"  PICTURE hillfilm-film.png  LINE "波束が山に当たって分かれる動画")
suite_entry(springfilm "調和振動子の波束の動画"         quantum-suite "a film of a packet in an oscillator, observed and collapsed"
  EN "A wave packet in an oscillator: the film"
  PAGES "p. 50 ～ 51, 56 ～ 57, 60 ～ 61, 157, 33"  PICTURE springfilm-film.png  LINE "振動子の中で揺れる波束と、その観測")
suite_entry(trough     "井戸型ポテンシャルの束縛状態"   quantum-suite "the bound states of a finite square well"
  EN "Bound states of a square well"
  PAGES "p. 105 ～ 109"  PICTURE trough-states.png  LINE "有限の深さの井戸の束縛状態を求める")
suite_entry(spring     "調和振動子の固有状態"           quantum-suite "oscillator eigenstates by trial and error, and completeness"
  EN "Oscillator eigenstates"
  PAGES "p. 112 ～ 126"  PICTURE spring-trials.png  LINE "試行計算で固有状態を求め、完全性を見る")
suite_entry(skewspring "非調和振動子の固有状態"         quantum-suite "anharmonic oscillator eigenstates by trial and error"
  EN "Anharmonic oscillator eigenstates"
  PAGES "skewspring.Pdf"  PICTURE skewspring-trials.png  LINE "非調和振動子の固有状態を試行計算で求める")

# The launcher: one more command, which shows the programs above as cards and
# starts them. It is not one of them, so it stays out of SUITE_ALL_PROGRAMS.
set(SUITE_LAUNCHER suite)
set(SUITE_TITLE_suite "量子力学 演習プログラム集")
set(SUITE_TITLE_EN_suite "Quantum mechanics exercises")
set(SUITE_ICON_suite quantum-suite-launcher)
set(SUITE_SUMMARY_suite "every program of the suite as a card, started by a click or its key at the size chosen")
