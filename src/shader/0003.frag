// A sprite plus its tint.
precision mediump float;
uniform sampler2D sampler;
varying mediump vec4 colorVarying;
varying mediump vec2 texCoordv;

void main() {
  vec4 texel = texture2D(sampler, texCoordv);
  gl_FragColor = vec4(texel.rgb + colorVarying.rgb, texel.a * colorVarying.a);
}
